#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/picture.h"
#include "engine/system/random.h"

namespace Networking {
class NetworkData;
}

/// One kind of thing that a mission asks the player to collect from the cards.
struct MissionItem {
  std::string MissionItemName;
  engine::Picture Icon;
  int RequiredAmount = 0;
  int CurrentAmount = 0;
  /// The row that shows it, which is its place in the list.
  int Id = 0;
  bool Finished = false;

  /// Adds what the target still lacks, and no more.
  void IncreaseProgress(int amount);
};

struct MileStoneRewardData {
  std::string rewardName;
  int rewardAmount = 0;
};

/// The settings' "mission". A missing text reads as empty, a number as 0 and a list as empty.
struct MissionSettings {
  std::string missionName, missionDescription, missionID, missionEndDate;
  /// The end in Unix seconds; none when the text is not of the form "dd/MM/yyyy HH:mm:ss".
  std::optional<std::int64_t> endsAt;
  std::vector<MissionItem> items;
  std::vector<std::vector<MileStoneRewardData>> mileStones;
};
MissionSettings ReadMissionSettings(const Networking::NetworkData& mission);

/// The account's "missionProgress"; none when it is absent or damaged.
struct MissionProgress {
  std::string missionID;
  bool allRewardsClaimed = false;
  std::vector<int> collectedItemsCount;
  std::vector<int> collectedMileStones;
};
std::optional<MissionProgress> ReadMissionProgress(const Networking::NetworkData& progress);

/// Up to `count` unfinished items in random order (all of them for 0); `remainingItems` gets the unfinished
/// items that were not chosen, in ascending order.
std::vector<int> UniqueRandomItems(const std::vector<MissionItem>& items, int count,
                                   std::vector<int>& remainingItems, engine::Random& random);

/// The items of a round's collected entries with their counts, in the order in which each first came.
std::vector<std::pair<int, int>> CountCollected(const std::vector<int>& collected);

/// "Ends in : " and the time left, or nothing once the mission is over. `refreshes` tells whether the text
/// changes by the second.
struct MissionCountdown {
  std::string text;
  bool refreshes = false;
};
MissionCountdown MissionCountdownText(std::int64_t secondsLeft, const std::string& prefix,
                                      const std::string& days);
