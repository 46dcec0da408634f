#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/random.h"

namespace Networking {
class NetworkData;
}

/// One tier of a quest: it applies up to `UntilLevel`.
struct QuestRange {
  int UntilLevel = 0;
  int RequiredAmount = 0;
  int RewardAmount = 0;
};
/// Reads "until:required:reward".
void ParseValue(std::string_view text, QuestRange& range);

/// The first tier that reaches `playerLevel`, else the last one; 0 for no tiers.
int TierForLevel(const std::vector<QuestRange>& ranges, int playerLevel);

/// What a saved quest record restores. A record that is not fresh but misses its amount or tier, or names a
/// tier that the quest does not have, counts as fresh.
struct SavedQuest {
  bool restore = false;
  int curRange = 0;
  int currentAmount = 0;
  bool claimed = false;
};
SavedQuest ReadSavedQuest(const Networking::NetworkData* record, int tierCount);

/// The common, super and epic power-ups of a quest that pays `amount` of them.
struct PowerupSplit {
  int common = 0, super = 0, epic = 0;
};
PowerupSplit SplitQuestPowerups(int amount);

/// A draw as it is stored: each index followed by ",".
std::string DrawText(const std::vector<int>& indices);
/// The stored draw, or nothing when it is empty, unreadable or names an index outside a pool of `poolSize`.
std::optional<std::vector<int>> ReadDraw(std::string_view text, int poolSize);

/// The daily window's clock: whole local seconds since 0001-01-01, wrapped to 32 bits.
std::int32_t DailyClock(double unixSeconds, int localOffsetSeconds);
/// Seconds left of a daily window that started at `start`, in wrapping arithmetic.
std::int32_t DailySecondsLeft(std::int32_t start, std::int32_t now);

/// A local moment as "dd/MM/yyyy HH:mm:ss", and back. `localSeconds` are Unix seconds shifted to local time.
std::string LocalDateText(std::int64_t localSeconds);
std::optional<std::int64_t> ReadLocalDate(std::string_view text);

/// "03:05:09": whole hours, then minutes and seconds, each of at least two digits.
std::string QuestClockText(std::int64_t seconds);
/// Whole days rounded up and " days." while time is left, else the clock form.
std::string WeeklyCountdownText(std::int64_t seconds, std::string_view daysSuffix = " days.");

/// A stream of its own for a feature's draws: seeded from the game's source without drawing from it, so that
/// the same seed gives the same draws and the game's own sequence is left as it was.
engine::Random SideStream(const engine::Random& game, std::uint64_t salt);
