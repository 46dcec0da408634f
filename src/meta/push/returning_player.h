#pragma once

#include <string>

namespace Networking {
class NetworkData;
}

/// The notice that calls an absent player back, and the small reward that it pays once it has been delivered.
struct ReturningPlayerNotification {
  bool enabled = false;
  std::string title;
  std::string bodyText;
  int loggOffDays = 0, loggOffHours = 0, loggOffMinutes = 0;
  int flowers = 0, coins = 0, powerups = 0;
  std::string rewardTitle;

  /// Seconds from the pause to the notice.
  double AbsenceSeconds() const;
};

/// From the settings' "localNotificationData". A missing object or key, or an absence of no length, leaves
/// the notice disabled with nothing to pay, and says why in `problem`. A missing text is empty.
ReturningPlayerNotification ReadReturningPlayer(const Networking::NetworkData& settings,
                                                std::string& problem);

/// "You have received 10 Flowers + 2 Powerups", from the translated words; empty when nothing was paid.
struct RewardWords {
  std::string received = "You have received ";
  std::string flowers = " Flowers";
  std::string coins = " Coins";
  std::string powerups = " Powerups";
};
std::string ReturningPlayerText(int flowers, int coins, int powerups, const RewardWords& words = {});
