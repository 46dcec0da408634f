#pragma once

#include <string>

#include "engine/scene/component.h"
#include "meta/push/returning_player.h"

namespace Networking {
struct IAccountDetailsData;
}
namespace ui {
class Menu;
}

/// Schedules the game's own notices each time it goes away, and cancels them when it comes back: one that
/// calls an absent player back and pays a small reward once it was delivered, and those for a full flower
/// refill, the daily rewards and the mission's last day.
class LocalNotificationsManager final : public engine::Component {
 public:
  enum class ChannelIDs {
    returningPlayerChannel = 0,
    dailyFlowersChannel = 1,
    missionChannel = 2,
    dailyRewardsChannel = 3
  };

  static inline Ref<LocalNotificationsManager> Instance;

  /// Whether the lobby has shown in this run.
  bool IsPlayerLoggedIn() const { return initialized; }
  static bool isNotificationSettingsEnabled();
  void RegisterPlayerForLeaderboardNotification(const std::string& /*token*/) {}

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  void OnPlayerLogin(const Networking::IAccountDetailsData& details, bool explicitLinking);
  void OnLobbyShown();
  void OnAppPaused();
  void OnAppResumed();
  void CreateNotificationChannel(ChannelIDs channelID, const std::string& description);
  void SendNotification(const std::string& title, const std::string& text, double time, ChannelIDs channelID,
                        int& identifier, const char* key, const std::string& largeIcon);
  /// Cancels a notice that has not fired, and runs `onDeliverAction` for one that has; either way it is then
  /// forgotten, so that it is handled once.
  void CheckNotificationStatus(int& identifier, const char* key,
                               void (LocalNotificationsManager::*onDeliverAction)());
  void CancelIfScheduled(int identifier);
  void ReturningPlayerReward();

  Field<ui::Menu> LobbyMenu{this, "Lobby_MENU"};
  struct ReturningPlayerNotification ReturningPlayerNotification;
  int returningPlayerIdentifier = 0, dailyFlowersIdentifier = 0, dailyRewardsIdentifier = 0,
      missionEndIdentifier = 0;
  bool initialized = false;
  bool paused = false;
};
