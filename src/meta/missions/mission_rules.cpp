/*
 * Turns the backend's mission documents into plain values and does the counting, drawing and
 * countdown arithmetic on them, without touching widgets or saved state. Settings and account
 * progress are read separately and meet later through the mission's ID and list positions, so the
 * order of items and milestones has to be kept. Rounds refer to items by their index in that same
 * list: the drawing hands out such indices and the counting groups them again.
 */
#include "meta/missions/mission_rules.h"

#include <algorithm>

#include "backend/documents/network_data.h"
#include "meta/quests/quest_rules.h"
#include "shell/foundations/z_helper.h"

namespace {

constexpr std::int64_t kDaySeconds = 86'400;

}  // namespace

void MissionItem::IncreaseProgress(int amount) {
  if (CurrentAmount >= RequiredAmount) return;
  // The return above keeps the upper bound positive. With 8 of 10 collected, 5 more adds 2 and
  // finishes the item; a negative amount adds 0.
  CurrentAmount += std::clamp(amount, 0, RequiredAmount - CurrentAmount);
  if (CurrentAmount == RequiredAmount) Finished = true;
}

MissionSettings ReadMissionSettings(const Networking::NetworkData& mission) {
  MissionSettings settings{
      .missionName = mission.GetString("missionName").value_or(""),
      .missionDescription = mission.GetString("missionDescription").value_or(""),
      .missionID = mission.GetString("missionID").value_or(""),
      .missionEndDate = mission.GetString("missionEndDate").value_or(""),
  };
  settings.endsAt = ReadLocalDate(settings.missionEndDate);
  for (const Networking::NetworkData& entry : mission.Children("missionItems")) {
    // A negative count reads as 0, so clamping an amount between 0 and the target has ordered
    // bounds.
    settings.items.push_back({.MissionItemName = entry.GetString("name").value_or(""),
                              .RequiredAmount = std::max(entry.GetInt("count").value_or(0), 0)});
  }
  for (const Networking::NetworkData& mileStone : mission.Children("missionMileStones")) {
    // Added before its rewards are read, so a milestone without rewards keeps its place and later
    // ones still match the saved claim flags by index.
    std::vector<MileStoneRewardData>& rewards = settings.mileStones.emplace_back();
    for (const Networking::NetworkData& reward : mileStone.Children("rewards")) {
      rewards.push_back({reward.GetString("name").value_or(""), reward.GetInt("count").value_or(0)});
    }
  }
  return settings;
}

std::optional<MissionProgress> ReadMissionProgress(const Networking::NetworkData& progress) {
  const Networking::NetworkData body = progress.Child("progress");
  // This flag alone decides whether there is any progress; a missing mission ID merely reads as
  // empty.
  const std::optional<bool> claimed = body.GetBoolean("rewardClaimed");
  if (!claimed) return std::nullopt;
  return MissionProgress{.missionID = progress.GetString("missionID").value_or(""),
                         .allRewardsClaimed = *claimed,
                         .collectedItemsCount = body.Ints("itemsCollectedCount"),
                         .collectedMileStones = body.Ints("mileStonesCollected")};
}

std::vector<int> UniqueRandomItems(const std::vector<MissionItem>& items, int count,
                                   std::vector<int>& remainingItems, engine::Random& random) {
  std::vector<int> candidates;
  for (int index = 0; index < std::ssize(items); ++index) {
    if (items[index].CurrentAmount < items[index].RequiredAmount) candidates.push_back(index);
  }
  remainingItems = candidates;
  if (candidates.empty()) return {};
  count = std::clamp(count, 0, static_cast<int>(candidates.size()));
  std::vector<int> chosen;
  for (const int position :
       ZHelper::RandomizeWithoutRepeat(0, static_cast<int>(candidates.size()), count, random)) {
    // A drawn position is mapped back to an item index: with candidates 1, 4 and 5, position 2
    // gives item 5.
    chosen.push_back(candidates[position]);
    std::erase(remainingItems, candidates[position]);
  }
  return chosen;
}

std::vector<std::pair<int, int>> CountCollected(const std::vector<int>& collected) {
  std::vector<std::pair<int, int>> counts;
  for (const int item : collected) {
    // Searching in insertion order keeps first appearances in order: 3, 1, 3 gives (3, 2), (1, 1).
    const auto known = std::ranges::find(counts, item, &std::pair<int, int>::first);
    if (known == counts.end()) {
      counts.emplace_back(item, 1);
    } else {
      ++known->second;
    }
  }
  return counts;
}

MissionCountdown MissionCountdownText(std::int64_t secondsLeft, const std::string& prefix,
                                      const std::string& days) {
  if (secondsLeft >= kDaySeconds) {
    // Days round up: 86,400 seconds show 1 and 86,401 show 2.
    return {prefix + std::to_string((secondsLeft + kDaySeconds - 1) / kDaySeconds) + days, false};
  }
  return {prefix + QuestClockText(secondsLeft), true};
}
