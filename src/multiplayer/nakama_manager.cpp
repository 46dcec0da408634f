#include "multiplayer/nakama_manager.h"

#include "engine/loading/registration.h"
#include "shell/foundations/debugger.h"

namespace {

const engine::Registration<NakamaManager> kRegistration("NakamaManager");

}  // namespace

engine::Sequence NakamaManager::StartConnecting() {
  Quorin::Debugger::Error(
      "Faild to connect to the server, please check your internet connection and try again.");
  co_return;
}
