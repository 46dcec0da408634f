/*
 * Sets the deletion button's visibility at each login from the "android" flag in the server's
 * settings, with a missing flag hiding it.
 */
#include "shell/settings/user_settings_manager.h"

#include "backend/online_game_settings.h"
#include "engine/loading/registration.h"
#include "player/player_manager.h"
#include "shell/settings/settings_manager.h"

const engine::Registration<UserSettingsManager> kRegistration("UserSettingsManager");

void UserSettingsManager::Start() {
  PlayerManager::Instance->OnPlayerLogin.Subscribe(this, [](const auto& /*details*/, bool explicitLinking) {
    // Linking a login explicitly leaves the button as the earlier login set it.
    if (explicitLinking) return;
    const auto deletion = OnlineGameSettings::Document().Child("userSettings").Child("userDeletion");
    SettingsManager::Instance->UpdateDeletionButton(deletion.GetBoolean("android").value_or(false));
  });
}
