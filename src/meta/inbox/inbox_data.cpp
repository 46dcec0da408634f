/*
 * Turns the backend's inbox messages into plain records and answers questions about lists of them.
 * FromJson and ReadMessages both go through FromData, so one place sets the defaults. The
 * functions keep no state between calls. A message counts as open until it is both read and
 * claimed; OpenMessageCount and PlanClaimAll each test this themselves, so a change to the rule
 * belongs in both.
 */
#include "meta/inbox/inbox_data.h"

#include <algorithm>
#include <cmath>

#include "backend/documents/network_data.h"
#include "backend/documents/network_json.h"
#include "backend/documents/network_value.h"

namespace {

constexpr double kSecondsPerHour = 3600;
constexpr double kHoursPerDay = 24;

}  // namespace

InboxData InboxData::FromJson(std::string_view json) {
  return FromData(Networking::NetworkRequestData(json));
}

InboxData InboxData::FromData(const Networking::NetworkData& message) {
  const Networking::NetworkData rewards = message.Child("rewards");
  const Networking::NetworkData currencies = rewards.Child("currencies");
  return {.id = message.GetString("id").value_or(""),
          .isRead = message.GetBoolean("isRead").value_or(false),
          .isClaimed = message.GetBoolean("isClaimed").value_or(false),
          .title = message.GetString("title").value_or(""),
          .description = message.GetString("description").value_or(""),
          .expiration = message.GetFloat("expiration").value_or(0),
          .rewards = {.currencies = {.coins = currencies.GetInt("coins").value_or(0),
                                     .flowers = currencies.GetInt("flowers").value_or(0)},
                      .items = rewards.Strings("items")}};
}

bool InboxData::HasReward() const {
  return rewards.currencies.coins != 0 || rewards.currencies.flowers != 0 || !rewards.items.empty();
}

std::vector<InboxData> ReadMessages(const Networking::NetworkData& holder) {
  std::vector<InboxData> messages;
  for (const Networking::NetworkData& message : holder.Children("messages")) {
    messages.push_back(InboxData::FromData(message));
  }
  return messages;
}

// The result points into the caller's vector, so it holds only until that vector is resized or
// destroyed. Of equal ids the first wins.
const InboxData* FindMessage(const std::vector<InboxData>& messages, std::string_view id) {
  const auto found = std::ranges::find(messages, id, &InboxData::id);
  return found == messages.end() ? nullptr : &*found;
}

InboxData* FindMessage(std::vector<InboxData>& messages, std::string_view id) {
  const auto found = std::ranges::find(messages, id, &InboxData::id);
  return found == messages.end() ? nullptr : &*found;
}

int OpenMessageCount(const std::vector<InboxData>& messages) {
  return static_cast<int>(std::ranges::count_if(
      messages, [](const InboxData& message) { return !message.isRead || !message.isClaimed; }));
}

bool IsAllReadAndClaimed(const std::vector<InboxData>& messages) { return OpenMessageCount(messages) == 0; }

std::vector<std::pair<std::string, int>> CountNames(const std::vector<std::string>& names) {
  std::vector<std::pair<std::string, int>> counts;
  for (const std::string& name : names) {
    // Searching the pairs built so far keeps the order of first appearance: a, b, a gives a with
    // 2, then b with 1.
    const auto found = std::ranges::find(counts, name, &std::pair<std::string, int>::first);
    if (found == counts.end()) {
      counts.emplace_back(name, 1);
    } else {
      ++found->second;
    }
  }
  return counts;
}

ClaimAllPlan PlanClaimAll(const std::vector<InboxData>& messages) {
  ClaimAllPlan plan;
  for (const InboxData& message : messages) {
    if (message.isRead && message.isClaimed) continue;
    plan.ids.push_back(message.id);
    // Listed above but not paid again. A read, unclaimed message of 50 coins and an unread,
    // claimed one of 20 give two ids and 50 coins.
    if (message.isClaimed) continue;
    plan.coins += message.rewards.currencies.coins;
    plan.flowers += message.rewards.currencies.flowers;
    plan.items.insert(plan.items.end(), message.rewards.items.begin(), message.rewards.items.end());
  }
  return plan;
}

std::string ExpiryText(int seconds) {
  const double hours = seconds / kSecondsPerHour;
  const double days = hours / kHoursPerDay;
  // Hours round up, so 3601 seconds gives 2h and 86399 gives 24h; 86400 is a full day and gives
  // 1d. Under the default rounding mode 1.5 and 2.5 days both give 2d. The casts drop the decimals
  // that std::to_string prints for a double.
  if (days < 1)
    return std::to_string(static_cast<long long>(std::ceil(std::fmod(hours, kHoursPerDay)))) + "h";
  return std::to_string(static_cast<long long>(std::nearbyint(days))) + "d";
}
