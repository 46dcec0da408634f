#include "shell/dialogs/global_popup.h"

#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"

namespace {

const engine::Registration<GlobalPopup> kRegistration("GlobalPopup");

}  // namespace

GlobalPopup::GlobalPopup() = default;

void GlobalPopup::Awake() {
  if (&*Instance == this) return;
  // The main scene was loaded again. Whoever showed the kept overlay went with the old scene.
  Instance->_loadingUI->HideImmediate();
  GetNode().Destroy();
}

void GlobalPopup::Enabled(bool enable) {
  _loadingUI->ChangeVisibility(enable, true);
  ui::MenuManager::Instance->SetBackEnabled(!enable);
}
