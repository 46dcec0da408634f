/*
 * Carries a reset or a deletion of the account from the button to the relaunch. Both put up the
 * loading overlay, leave the server's part to the sequences of account_wipe, and come back to a
 * Finish method that hides the overlay. The preferences are erased only there and only on success,
 * so a failure leaves them for another try. A device-only wipe skips those sequences.
 */
#include "backend/network_manager.h"
#include "engine/loading/scenes.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/enum_name.h"
#include "engine/system/log.h"
#include "engine/system/prefs.h"
#include "engine/system/services.h"
#include "platform/social/social_network.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/analytics/game_analytics_manager.h"
#include "shell/dialogs/dialogue_popups.h"
#include "shell/dialogs/global_popup.h"
#include "shell/foundations/debugger.h"
#include "shell/foundations/reply.h"
#include "shell/settings/account_wipe.h"
#include "shell/settings/settings_manager.h"
#include "store/ads/admanager.h"

namespace {

using Networking::AuthenticationType;
using Networking::NetworkManager;

constexpr int kLaunchScene = 0;

void LeaveSocialNetwork() {
  auto& social = engine::Services::Get<platform::SocialNetwork>();
  if (social.IsInitialized()) social.LogOut();
}

}  // namespace

void SettingsManager::RequestLoginWithFacebook() { socialLink->RequestLoginWithFacebook(); }

// NO gets an empty callback, so `ResetGame` runs on YES alone.
void SettingsManager::RequestResetGame() {
  DialoguePopups::Instance->OpenOKCancelPopup(
      "  Reset Game  !", "Are you sure you want to reset the game?\nAll progress will be lost.", "YES", "NO",
      {this, &SettingsManager::ResetGame}, {});
}

void SettingsManager::ResetGame() {
  GlobalPopup::Instance->LoadingShow();
  AnalyticsTracker::Instance->ClearData();
  // `FinishReset` is called once on either path: at once when the reset fails, otherwise after the
  // revocations have ended, so the overlay covers those too.
  Run(ResetPlayerData({this, &SettingsManager::FinishReset}));
}

void SettingsManager::FinishReset(const Networking::INetworkResponse& response) {
  GlobalPopup::Instance->LoadingHide();
  // A reset that went unanswered fails too, though the server may have done it: the device keeps all it has,
  // and the player presses again, which the server's reset allows.
  if (response.HasErrors) {
    Quorin::Debugger::Error(response.ErrorMessage());
    DialoguePopups::Instance->OpenOKPopup("Failed", "Failed to reset player data, please try again.");
    return;
  }
  // Only once the reset is done, so that a reset that fails takes no event's progress.
  OnProgressReset.Raise();
  // The sequence dropped the queue before its request; this second call catches saves queued
  // during the wait or by listeners of the event just raised.
  DropQueuedSaves();
  // Takes the settings' own choices as well: the next `LoadSettings` finds nothing stored and
  // falls back to switches on, female voice and normal speed.
  engine::Prefs::DeleteAll();
  GameAnalyticsManager::Instance->RecordGA_DesignEvent(GA_DesignEventType::guiClick, "ClearData",
                                                       GA_DesignEventAction::clicked);
  Admanager::Instance->ResetAdManager();
  engine::Log::Info("Settings AuthenticationSettings.Type : " +
                    EnumName<AuthenticationType::Apple>(Networking::AuthenticationSettings::Type));
  LeaveSocialNetwork();
  LoadingScene();
}

void SettingsManager::OpenAccountDeletionPUP() { ui::MenuManager::Instance->OpenPopup(*accountDeletionPUP); }

void SettingsManager::DeletePlayerButton() { updatingDeletePlayerDataEnum = Run(DeletePlayerData()); }

engine::Sequence SettingsManager::DeletePlayerData() {
  GlobalPopup::Instance->LoadingShow();
  engine::Log::Info("Starting deletePlayerData... ");
  Reply<bool> unlinked;
  co_await UnlinkAllLogins(unlinked);
  co_await unlinked.Arrival();
  FinishDeletion(*unlinked);
}

// A failure may come after some logins are already unbound. The device's data stays as it is then,
// and the player can start the deletion again.
void SettingsManager::FinishDeletion(bool unlinked) {
  GlobalPopup::Instance->LoadingHide();
  if (!unlinked) {
    DialoguePopups::Instance->OpenOKPopup("Failed", "Failed to delete your account, please try again.");
    return;
  }
  // `UnlinkAllLogins` leaves the queue alone, so this is where a deletion drops it, and a failed
  // one keeps its saves.
  DropQueuedSaves();
  engine::Prefs::DeleteAll();
  Admanager::Instance->ResetAdManager();
  AnalyticsTracker::Instance->AccountDeletion();
  // The relaunch hangs on this popup's OK, so the player gets to read it, whereas a finished reset
  // launches at once.
  DialoguePopups::Instance->OpenOKPopup("Reset Game !",
                                        "Your account and all your data have been deleted from our servers",
                                        {this, &SettingsManager::LoadingScene});
}

// Asks no question, awaits no reply and does not raise `OnProgressReset`.
void SettingsManager::HardResetDeviceOnly() {
  NetworkManager::Instance->HardReset();
  LeaveSocialNetwork();
  engine::Prefs::DeleteAll();
  LoadingScene();
}

void SettingsManager::LoadingScene() { engine::Scenes::Load(kLaunchScene); }
