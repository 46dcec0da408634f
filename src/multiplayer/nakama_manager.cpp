#include "multiplayer/nakama_manager.h"

#include "engine/loading/registration.h"
#include "shell/dialogs/dialogue_popups.h"

namespace {

const engine::Registration<NakamaManager> kRegistration("NakamaManager");

}  // namespace

engine::Sequence NakamaManager::StartConnecting() {
  DialoguePopups::Instance->OpenOKPopup(
      "Faild", "Faild to connect to the server, please check your internet connection and try again.");
  co_return;
}
