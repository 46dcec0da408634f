#include "backend/network_manager.h"
#include "engine/loading/scenes.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/prefs.h"
#include "engine/system/services.h"
#include "platform/social/social_network.h"
#include "shell/settings/account_wipe.h"
#include "shell/settings/settings_manager.h"

void SettingsManager::RequestLoginWithFacebook() {}
void SettingsManager::RequestResetGame() {}
void SettingsManager::DeletePlayerButton() {}
void SettingsManager::OpenAccountDeletionPUP() { ui::MenuManager::Instance->OpenPopup(*accountDeletionPUP); }
