/*
 * Reads the returning player's notice from the settings document, and words the sentence that
 * tells of the reward. The reading goes in stages, and a stage that fails returns a default,
 * disabled notice with a reason, so its numbers are either complete or not used.
 */
#include "meta/push/returning_player.h"

#include <array>
#include <optional>

#include "backend/documents/network_data.h"

namespace {

constexpr double kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

}  // namespace

// With 1 day, 2 hours and 30 minutes this gives 86400 + 7200 + 1800 = 95400. The sum is made in
// double, so a large count of days cannot overflow an int.
double ReturningPlayerNotification::AbsenceSeconds() const {
  return loggOffDays * kDay + loggOffHours * kHour + loggOffMinutes * kMinute;
}

ReturningPlayerNotification ReadReturningPlayer(const Networking::NetworkData& settings,
                                                std::string& problem) {
  // Cleared first, so that text from an earlier call cannot pass for a new failure.
  problem.clear();
  const auto data = settings.GetData("localNotificationData");
  if (!data) {
    problem = "the settings have no \"localNotificationData\"";
    return {};
  }
  const Networking::NetworkData notice = data->Child("loggedOffNotification");
  const Networking::NetworkData reward = data->Child("loggedOffRewardMessage");
  const auto enabled = notice.GetBoolean("enabled");
  // The order matters: the values are taken out below by position, 0 to 5. The names serve only
  // the message.
  const std::array<std::pair<const char*, std::optional<int>>, 6> counts = {{
      {"loggedOffNotification.loggOffDays", notice.GetInt("loggOffDays")},
      {"loggedOffNotification.loggOffHours", notice.GetInt("loggOffHours")},
      {"loggedOffNotification.loggOffMinutes", notice.GetInt("loggOffMinutes")},
      {"loggedOffRewardMessage.Flowers", reward.GetInt("Flowers")},
      {"loggedOffRewardMessage.Coins", reward.GetInt("Coins")},
      {"loggedOffRewardMessage.Powerups", reward.GetInt("Powerups")},
  }};
  if (!enabled) {
    problem = "\"localNotificationData\" has no \"loggedOffNotification.enabled\"";
    return {};
  }
  // Reports the first missing number. Past this loop each entry holds a value, which the
  // dereferences below rely on.
  for (const auto& [key, value] : counts) {
    if (!value) {
      problem = std::string("\"localNotificationData\" has no \"") + key + "\"";
      return {};
    }
  }
  ReturningPlayerNotification read{.enabled = *enabled,
                                   .title = notice.GetString("title").value_or(""),
                                   .bodyText = notice.GetString("bodyText").value_or(""),
                                   .loggOffDays = *counts[0].second,
                                   .loggOffHours = *counts[1].second,
                                   .loggOffMinutes = *counts[2].second,
                                   .flowers = *counts[3].second,
                                   .coins = *counts[4].second,
                                   .powerups = *counts[5].second,
                                   .rewardTitle = reward.GetString("title").value_or("")};
  // The sum is tested and not its parts, so 1 day and -2 hours passes with 79200 seconds.
  if (read.AbsenceSeconds() <= 0) {
    problem = "the returning player's absence is not above zero";
    return {};
  }
  return read;
}

std::string ReturningPlayerText(int flowers, int coins, int powerups, const RewardWords& words) {
  std::string text;
  const auto add = [&text](int amount, const std::string& unit) {
    if (amount <= 0) return;
    // The plus goes before each part but the first, so a skipped amount leaves no stray sign: 10,
    // 0 and 2 give "10 Flowers + 2 Powerups".
    text += (text.empty() ? "" : " + ") + std::to_string(amount) + unit;
  };
  add(flowers, words.flowers);
  add(coins, words.coins);
  add(powerups, words.powerups);
  // The opening words are added last, because until then an empty `text` means that nothing was
  // paid.
  return text.empty() ? text : words.received + text;
}
