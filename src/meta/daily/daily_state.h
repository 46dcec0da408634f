#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Networking {
class NetworkData;
}

inline constexpr int kCalendarDays = 7;

/// Today's settings of the daily bonus.
struct DayReward {
  /// A key that "todayRewards" lacks is logged and counts as 0.
  static DayReward Read(const Networking::NetworkData& todayRewards);

  int coins = 0;
  /// The most refilled flowers that can wait.
  int flowers = 0;
  int minutesToFillOneFlower = 0;
  int flowerVideoCount = 0, doublePaymentVideoCount = 0, extraSpinVideoCount = 0;
  int flowerVideoReward = 0;
  int chestAtDay = 0, chestFlowers = 0, chestCoins = 0;
};

/// What a day of the calendar, or its chest, holds.
struct DayPrize {
  int flowers = 0, coins = 0;
  /// Shown, but never paid.
  int giftBoxes = 0;
  /// One entry a power-up: its id, or "Common", "Super", "Epic" or "Ultimate" for a random one.
  std::vector<std::string> powerups;
};

/// What the backend keeps of the player's day. Times are seconds since 1970 on the server's clock.
struct DailyState {
  /// None unless the answer is whole and names a day of the calendar.
  static std::optional<DailyState> Read(const Networking::NetworkData& answer);

  double fetchedAt = 0;
  /// The start of the day, and of the flower refill.
  double lastRewardTakenTime = 0, lastFlowerRewardTakenTime = 0;
  int curRewardIndex = 0;
  bool dailyCurrencyAvailable = false, dailySpinAvailable = false, dailyFreePackAvailable = false;
  bool dailyLoginRewardClaimed = false, dailyPowerupsClaimed = false;
  int flowerVideosWatched = 0, doublePaymentVideosWatched = 0, extraSpinVideosWatched = 0;
  std::array<DayPrize, kCalendarDays> calendar;
};
