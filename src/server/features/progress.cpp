/*
 * Answers what a level costs and pays, and stores the progress that clients report. Level and
 * experience go to columns of the player's row, while other counters and the hidden object rooms
 * go to stored documents. WriteProgress puts those two documents into the account data, so level
 * and experience are not part of what it writes.
 */
#include <algorithm>

#include "server/features/features.h"

namespace server {
namespace {

constexpr const char* kTrackedData = "trackedData";
constexpr const char* kHiddenObjectRooms = "hiddenObjectRooms";
constexpr int kLastRoomIndex = 99;

/// The experience that finishes a level. The lobby draws the same curve.
int LevelCap(int level) {
  // Level 1 needs 150, level 2 needs 200 and level 5 needs 200 * 4 = 800. The 64-bit factor keeps
  // high levels from overflowing before the result is narrowed.
  constexpr int kFirstCap = 150;
  constexpr std::int64_t kCapPerLevel = 200;
  return level == 1 ? kFirstCap : Saturated(kCapPerLevel * (level - 1));
}

/// A reward that starts at "first" and grows by "perLevel" up to "most".
int LevelReward(const Settings& settings, const std::string& kind, int level) {
  const std::string rule = "/levelRewards/" + kind;
  // With first 50, perLevel 10 and most 100, level 4 pays 50 + 30 = 80, and level 9 would pay 130
  // but is held to 100. Without a "most" the cap is kMaxInt.
  const std::int64_t growth = std::int64_t{settings.Count(rule + "/perLevel", 0)} * (level - 1);
  return std::min(Saturated(settings.Count(rule + "/first", 0) + growth),
                  settings.Count(rule + "/most", kMaxInt));
}

Json GetLevelMaxXPAndRewards(Call& call) {
  const int level = call.params.Int("Level", 1);
  const Settings& settings = call.settings;
  const Json& packType = settings.At("/levelRewards/packType");
  return {{"xp", LevelCap(level)},
          {"levelupRewards",
           {{"coinsReward", LevelReward(settings, "coins", level)},
            {"flowersReward", LevelReward(settings, "flowers", level)},
            {"powerupsReward", LevelReward(settings, "powerups", level)},
            {"packsReward", LevelReward(settings, "packs", level)},
            {"packRewardType", packType.is_string() ? packType : Json("common")},
            {"levelUpVideoMaxFlowers", settings.Count("/levelRewards/videoMaxFlowers", 0)}}}};
}

Json SaveTrackedData(Call& call) {
  const Json pairs = call.params.EmbeddedObject("Data");
  const Fields fields(pairs);
  Json totals = call.Load(kTrackedData);
  for (const auto& pair : pairs.items()) {
    const std::string& key = pair.key();
    if (key == "Level") {
      call.db.Run("UPDATE players SET level = ? WHERE id = ?", {fields.Int(key, 1), call.player});
    } else if (key == "XP") {
      call.db.Run("UPDATE players SET xp = ? WHERE id = ?", {fields.Int(key), call.player});
    } else if (key == "RewardedVideos") {
      // This key is sent as an increase, so a stored 3 and a sent 2 give 5; the other keys replace
      // their old value.
      totals[key] = Saturated(totals.value(key, std::int64_t{0}) + fields.Int(key));
    } else {
      totals[key] = fields.Int(key);
    }
  }
  call.Save(kTrackedData, totals);
  return {};
}

Json SaveHOGProgress(Call& call) {
  const int room = call.params.Int("RoomIndex", 0, kLastRoomIndex);
  Json rooms = call.Load(kHiddenObjectRooms);
  // Replaces the whole record of this room and leaves the other rooms as they were.
  rooms["hogRoom_" + std::to_string(room)] = call.params.EmbeddedObject("Data");
  call.Save(kHiddenObjectRooms, rooms);
  return {};
}

void WriteProgress(Call& call, Json& data) {
  data[kTrackedData] = call.Load(kTrackedData);
  // Merges the rooms in at the top level, so a key such as hogRoom_7 stands beside trackedData
  // instead of under a key of its own.
  data.update(call.Load(kHiddenObjectRooms));
}

}  // namespace

void AddProgress(FunctionTable& table) {
  table.functions["GetLevelMaxXPAndRewards"] = {GetLevelMaxXPAndRewards};
  table.functions["SaveTrackedData"] = {SaveTrackedData};
  table.functions["SaveHOGProgress"] = {SaveHOGProgress};
  table.accountSections.emplace_back(WriteProgress);
}

}  // namespace server
