/*
 * Works out which room is open, how full a level track is and when the video day began, from its
 * arguments alone.
 */
#include "bingo/lobby/lobby_rules.h"

#include <algorithm>

#include "bingo/rooms/room_properties.h"
#include "engine/system/time_units.h"

namespace {

constexpr int kFirstLevelCap = 150;
constexpr int kCapPerLevel = 200;

int ExperienceBetween(int fromLevel, int toLevel) {
  int sum = 0;
  for (int level = std::max(fromLevel, 1); level < toLevel; ++level) {
    sum += level == 1 ? kFirstLevelCap : kCapPerLevel * (level - 1);
  }
  return sum;
}

}  // namespace

int HighestOpenRoom(const std::vector<RoomProperties>& rooms, int level) {
  int highest = 0;
  for (int index = 0; index < std::ssize(rooms); ++index) {
    if (level >= rooms[index].requiredLevel) highest = index;
  }
  return highest;
}

float LevelTrackProgress(int minLevel, int maxLevel, int level, int xp) {
  if (level < minLevel) return 0;
  if (level >= maxLevel) return 1;
  // From level 1 to 3 the length is 150 + 200 = 350, so level 2 with 100 XP gives 250 / 350, about
  // 0.71. The floor of 1 avoids dividing by zero when maxLevel is 1 or less.
  const int length = std::max(ExperienceBetween(minLevel, maxLevel), 1);
  return std::min(float(ExperienceBetween(minLevel, level) + xp) / float(length), 1.0F);
}

std::time_t VideoDayStart(std::optional<std::time_t> storedStart, std::time_t now, int localOffsetSeconds) {
  const std::time_t start = storedStart.value_or(-localOffsetSeconds);
  // Adds whole days only: with nothing stored, an offset of 7200 and now at 100000, -7200 plus one
  // day of 86400 gives 79200. A start later than now is returned unchanged.
  return start + std::max<std::time_t>(now - start, 0) / engine::kDay * engine::kDay;
}
