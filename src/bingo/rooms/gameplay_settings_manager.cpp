/*
 * Reads the gameplay settings at each login and keeps the previous value of whatever the server
 * leaves out. Unlike GameManager, it also does so when the login comes from linking an account.
 */
#include "bingo/rooms/gameplay_settings_manager.h"

#include "backend/online_game_settings.h"
#include "engine/loading/registration.h"
#include "player/player_manager.h"
#include "store/booster/shop_booster_manager.h"

namespace {

const engine::Registration<GameplaySettingsManager> kRegistration("GameplaySettingsManager");

}  // namespace

void GameplaySettingsManager::Start() {
  PlayerManager::Instance->OnPlayerLogin.Subscribe(
      this, [this](const auto& /*details*/, bool) { OnPlayerLogin(); });
}

void GameplaySettingsManager::OnPlayerLogin() {
  const Networking::NetworkData settings = OnlineGameSettings::Document().Child("gameplaySettings");
  autoHintRemote = settings.GetBoolean("hintHelper").value_or(autoHintRemote);
  winRateLimit = settings.Child("winRate").GetInt("limit").value_or(winRateLimit);
  // Passed on even when the server sent no switch, so the shop boosters get the value in force.
  ShopBoosterManager::Instance->ControlRemoteSettings(autoHintRemote);
}
