/*
 * Turns the backend's documents into plain structs. Settings and calendar prizes are read
 * leniently, with 0 for a missing number. The player's state is read strictly: a missing field, a
 * missing day or an index outside the calendar gives no state at all. Otherwise a default could
 * pass for an answer, such as a claimed flag that reads false and offers the reward again.
 */
#include "meta/daily/daily_state.h"

#include <fmt/core.h>

#include "backend/documents/network_data.h"
#include "engine/system/log.h"

using Networking::NetworkData;

namespace {

constexpr double kMillisecondsPerSecond = 1000;

// A missing amount counts as 0 without a log line, and does not make DailyState::Read refuse the
// answer.
DayPrize ReadPrize(const NetworkData& day) {
  return {.flowers = day.GetInt("Flowers").value_or(0),
          .coins = day.GetInt("Coins").value_or(0),
          .giftBoxes = day.GetInt("GiftBox").value_or(0),
          .powerups = day.Strings("Powerups")};
}

}  // namespace

DayReward DayReward::Read(const NetworkData& todayRewards) {
  const auto number = [&](const char* key) {
    const std::optional<int> value = todayRewards.GetInt(key);
    if (!value) engine::Log::Error(fmt::format("The setting todayRewards has no number \"{}\".", key));
    return value.value_or(0);
  };
  return {.coins = number("coins"),
          .flowers = number("flowers"),
          .minutesToFillOneFlower = number("minutesToFillOneFlower"),
          .flowerVideoCount = number("flowerVideoCount"),
          .doublePaymentVideoCount = number("doublePaymentVideoCount"),
          .extraSpinVideoCount = number("dailyExtraSpinVideoCount"),
          .flowerVideoReward = number("flowerVideoReward"),
          .chestAtDay = number("chestAtDay"),
          .chestFlowers = number("chestFlowers"),
          .chestCoins = number("chestCoins")};
}

std::optional<DailyState> DailyState::Read(const NetworkData& answer) {
  bool whole = true;
  // Notes a missing value in `whole` and goes on with a zero or false, so that the state can be
  // filled in one expression. Once false, `whole` stays false, and the check at the end throws the
  // filled state away.
  const auto need = [&]<class T>(const std::optional<T>& value) {
    whole = whole && value.has_value();
    return value.value_or(T());
  };
  const auto seconds = [&](const NetworkData& from, const char* key) {
    // Converted to double before the division, so 1500 milliseconds become 1.5 seconds and not 1.
    return static_cast<double>(need(from.GetLong(key))) / kMillisecondsPerSecond;
  };

  const NetworkData data = answer.Child("dailyRewardData");
  // The server's present time stands at the top of the answer, the other fields one level down in
  // `data`.
  DailyState state = {.fetchedAt = seconds(answer, "dateNow"),
                      .lastRewardTakenTime = seconds(data, "lastTimeTaken"),
                      .lastFlowerRewardTakenTime = seconds(data, "lastTimeFlowersTaken"),
                      .curRewardIndex = need(data.GetInt("rewardIndex")),
                      .dailyCurrencyAvailable = need(data.GetBoolean("dailyCurrencyAvailable")),
                      .dailySpinAvailable = need(data.GetBoolean("dailySpinAvailable")),
                      .dailyFreePackAvailable = need(data.GetBoolean("dailyFreePackAvailable")),
                      .dailyLoginRewardClaimed = need(data.GetBoolean("dailyLoginRewardClaimed")),
                      .dailyPowerupsClaimed = need(data.GetBoolean("dailyPowerupsClaimed")),
                      .flowerVideosWatched = need(data.GetInt("flowerVideosWatched")),
                      .doublePaymentVideosWatched = need(data.GetInt("doublePaymentVideosWatched")),
                      .extraSpinVideosWatched = need(data.GetInt("dailyExtraSpinVideosWatched"))};
  for (int day = 0; day < kCalendarDays; ++day) {
    // The keys count from 1 and the array from 0: "day1Reward" fills entry 0 and "day7Reward"
    // entry 6.
    const Networking::OptionalData prize =
        answer.Child("dailyLoginRewards").GetData(fmt::format("day{}Reward", day + 1));
    if (!prize) return std::nullopt;
    state.calendar.at(day) = ReadPrize(*prize);
  }
  // Accepts the indexes 0 to 6. The login calendar uses the index on its cells without a check of
  // its own and relies on this one.
  if (!whole || state.curRewardIndex < 0 || state.curRewardIndex >= kCalendarDays) return std::nullopt;
  return state;
}
