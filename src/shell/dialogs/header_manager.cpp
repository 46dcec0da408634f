/*
 * Registers the header component and binds two of its methods by name: the return to the normal
 * order and the end of the touch block.
 */
#include "shell/dialogs/header_manager.h"

#include "engine/loading/registration.h"

namespace {

const engine::Registration<HeaderManager> kRegistration("HeaderManager",
                                                        {{"CanvasGoBack", &HeaderManager::CanvasGoBack},
                                                         {"TouchBlockerFalse",
                                                          &HeaderManager::TouchBlockerFalse}});

}  // namespace
