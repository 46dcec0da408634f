/*
 * Holds the quests' rules as free functions without shared state: reading tiers and saved records,
 * splitting rewards, storing draws, and the daily and weekly clocks. Configuration text that can't
 * be read throws, whereas stored text and records fall back to an empty optional or a fresh quest.
 */
#include "meta/quests/quest_rules.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "backend/documents/network_data.h"
#include "engine/loading/values.h"

namespace {

constexpr std::int64_t kSecondsBeforeUnix = 62'135'596'800;
constexpr std::int64_t kDaySeconds = 86'400;
constexpr std::uint32_t kDailyWindow = 86'400;
constexpr int kPowerupShare = 20;
constexpr int kPercent = 100;

// The whole text must be one number: "12" passes, while "12a", "" and a value too large for int
// throw.
int ReadInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) throw std::invalid_argument("not a number");
  return value;
}

}  // namespace

void ParseValue(std::string_view text, QuestRange& range) {
  const auto parts = engine::Split(text, ":");
  if (parts.size() != 3) throw std::invalid_argument("a tier is until:required:reward");
  // All three numbers are read before the assignment, so a throw leaves the range as it was.
  range = {ReadInt(parts[0]), ReadInt(parts[1]), ReadInt(parts[2])};
}

// The tiers must be listed by rising UntilLevel, since the first match wins. With limits 10 and
// 20, level 10 gives tier 0, level 11 tier 1, and level 25 also tier 1.
int TierForLevel(const std::vector<QuestRange>& ranges, int playerLevel) {
  for (int tier = 0; tier < std::ssize(ranges); ++tier) {
    if (ranges[tier].UntilLevel >= playerLevel) return tier;
  }
  return ranges.empty() ? 0 : static_cast<int>(ranges.size()) - 1;
}

SavedQuest ReadSavedQuest(const Networking::NetworkData* record, int tierCount) {
  SavedQuest saved;
  if (!record) return saved;
  // The claimed flag is read before the early returns, so it survives even when progress isn't
  // restored.
  saved.claimed = record->GetBoolean("claimed").value_or(false);
  // A record without the flag counts as fresh.
  if (record->GetBoolean("fresh").value_or(true)) return saved;
  const std::optional<int> tier = record->GetInt("curRange");
  const std::optional<int> amount = record->GetInt("currentAmount");
  if (!tier || !amount || *tier < 0 || *tier >= tierCount) return saved;
  saved = {
      .restore = true, .curRange = *tier, .currentAmount = std::max(*amount, 0), .claimed = saved.claimed};
  return saved;
}

PowerupSplit SplitQuestPowerups(int amount) {
  // Integer division rounds the share down and the common part takes the rest, so the three always
  // add up to the amount: 10 gives 6, 2 and 2, while 4 gives 4, 0 and 0.
  const int share = amount * kPowerupShare / kPercent;
  return {amount - 2 * share, share, share};
}

std::string DrawText(const std::vector<int>& indices) {
  std::string text;
  for (const int index : indices) text += std::to_string(index) + ",";
  return text;
}

std::optional<std::vector<int>> ReadDraw(std::string_view text, int poolSize) {
  std::vector<int> indices;
  for (const std::string_view piece : engine::Split(text, ",")) {
    int index = -1;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), index);
    // Pieces that aren't whole numbers are skipped, among them an empty one after DrawText's last
    // comma. An index outside the pool, by contrast, rejects the entire draw.
    if (error != std::errc() || end != piece.data() + piece.size()) continue;
    if (index < 0 || index >= poolSize) return std::nullopt;
    indices.push_back(index);
  }
  if (indices.empty()) return std::nullopt;
  return indices;
}

std::int32_t DailyClock(double unixSeconds, int localOffsetSeconds) {
  const auto seconds = static_cast<std::int64_t>(unixSeconds) + localOffsetSeconds + kSecondsBeforeUnix;
  // Going through the unsigned type keeps the low 32 bits; the result can be negative, so two
  // clock values should be compared by their wrapped difference, not by size.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(seconds));
}

std::int32_t DailySecondsLeft(std::int32_t start, std::int32_t now) {
  // Unsigned arithmetic stays right across the wrap: a start of 2147483647 and a now of
  // -2147483648, one second later, leave 86399. Past the window's end the result turns negative.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(start) + kDailyWindow -
                                   static_cast<std::uint32_t>(now));
}

std::string LocalDateText(std::int64_t localSeconds) {
  const std::time_t moment = localSeconds;
  std::tm date{};
  // The seconds are already shifted to local time, so they're split as UTC; a local conversion
  // would apply the offset twice.
  gmtime_r(&moment, &date);
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", date.tm_mday, date.tm_mon + 1,
                     date.tm_year + 1900, date.tm_hour, date.tm_min, date.tm_sec);
}

std::optional<std::int64_t> ReadLocalDate(std::string_view text) {
  constexpr int kLength = 19;
  if (text.size() != kLength) return std::nullopt;
  const std::string copy(text);
  std::tm date{};
  int consumed = 0;
  // The count of consumed characters must match the full length, which rules out trailing text
  // after six readable numbers.
  if (std::sscanf(copy.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &date.tm_mday, &date.tm_mon, &date.tm_year,
                  &date.tm_hour, &date.tm_min, &date.tm_sec, &consumed) != 6 ||
      consumed != kLength) {
    return std::nullopt;
  }
  constexpr int kLastMonth = 12, kLastDay = 31, kLastHour = 23, kLastMinute = 59;
  if (date.tm_mon < 1 || date.tm_mon > kLastMonth || date.tm_mday < 1 || date.tm_mday > kLastDay ||
      date.tm_hour > kLastHour || date.tm_min > kLastMinute || date.tm_sec > kLastMinute) {
    return std::nullopt;
  }
  // Kept aside because timegm normalizes the date in place, and the check after it needs the
  // values as read.
  const int day = date.tm_mday, month = date.tm_mon;
  date.tm_mon -= 1;
  date.tm_year -= 1900;
  const std::time_t seconds = timegm(&date);
  // timegm rolls 31/02 over into March; such a date is not one.
  if (date.tm_mday != day || date.tm_mon != month - 1) return std::nullopt;
  return seconds;
}

std::string QuestClockText(std::int64_t seconds) {
  // A time that has run out shows as 00:00:00. Hours aren't cut at a day: 90061 seconds give
  // 25:01:01.
  seconds = std::max<std::int64_t>(seconds, 0);
  constexpr int kMinute = 60, kHour = 3600;
  return fmt::format("{:02}:{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

std::string WeeklyCountdownText(std::int64_t seconds, std::string_view daysSuffix) {
  if (seconds <= 0) return QuestClockText(seconds);
  // Adding a day less one second rounds up: 86400 seconds show 1 day, 86401 show 2.
  return std::to_string((seconds + kDaySeconds - 1) / kDaySeconds) + std::string(daysSuffix);
}

engine::Random SideStream(const engine::Random& game, std::uint64_t salt) {
  // Next advances only the copy. The salt keeps features apart that branch off at the same state
  // of the game's source.
  engine::Random copy = game;
  return engine::Random(copy.Next() ^ salt);
}
