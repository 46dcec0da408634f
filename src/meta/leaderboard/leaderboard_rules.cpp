/*
 * Turns the backend's documents into plain board data and works out what the board shows, without
 * touching a scene object. The readers pull keys out of a NetworkData; today's board comes back
 * with its required keys or not at all, while optional texts and numbers fall back to blanks or
 * zeros. LayoutBoard then needs just two counts and a placement, and answers with indices into the
 * rows that were read. Nothing is kept between calls, so the functions can be called in any order.
 */
#include "meta/leaderboard/leaderboard_rules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "backend/documents/network_data.h"

namespace {

using Networking::NetworkData;

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

// A missing number becomes a blank text, not "0", so the row still shows. PointsValue reads such a
// blank back as 0.
std::string NumberText(const std::optional<std::int64_t>& number) {
  return number ? std::to_string(*number) : "";
}

/// One board row; nothing when a required key is missing.
std::optional<LeaderBoardPlayerData> ReadRow(const NetworkData& row) {
  const auto rank = row.GetInt("rank");
  const auto avatar = row.GetInt("LAST-avatar");
  // Rank and avatar are required, while the other keys have fallbacks. ReadTodayBoard gives up the
  // whole board when one row fails here.
  if (!rank || !avatar) return std::nullopt;
  return LeaderBoardPlayerData{.playerName = row.GetString("userName").value_or(""),
                               .avatar = *avatar,
                               .frame = row.GetInt("LAST-frame").value_or(0),
                               .customAvatarURL = row.GetString("LAST-customAvatarURL").value_or(""),
                               .points = NumberText(row.GetNumber("SUM-score")),
                               .rounds = NumberText(row.GetNumber("SUM-round")),
                               .placement = *rank};
}

}  // namespace

std::vector<LeaderBoardRewardsRowData> ReadRewardTable(const NetworkData& settings) {
  const NetworkData table = settings.Child("dailyLeaderboardRewards");
  const auto ranges = table.GetDataList("extraRanges");
  if (!ranges) return {};
  const auto rowOf = [](std::string range, const NetworkData& rewards) {
    return LeaderBoardRewardsRowData{.range = std::move(range),
                                     .reward_1 = NumberText(rewards.GetNumber("coins")),
                                     .reward_2 = NumberText(rewards.GetNumber("flowers"))};
  };
  std::vector<LeaderBoardRewardsRowData> rows;
  constexpr std::array<std::pair<const char*, const char*>, 3> kPodium = {
      {{"1st", "firstPlace"}, {"2st", "secondPlace"}, {"3st", "thirdPlace"}}};
  // The podium comes first, so the table always has three rows before the extra ranges: two ranges
  // make five rows.
  for (const auto& [label, key] : kPodium) rows.push_back(rowOf(label, table.Child(key)));
  for (const NetworkData& range : *ranges) {
    const NetworkData places = range.Child("range");
    // A range from place 4 to place 10 is labelled "4-10".
    rows.push_back(
        rowOf(NumberText(places.GetNumber("minPlace")) + "-" + NumberText(places.GetNumber("maxPlace")),
              range.Child("rewards")));
  }
  return rows;
}

LeaderboardScoring ReadScoring(const NetworkData& settings) {
  const NetworkData scoring = settings.Child("dailyLeaderboardScoringData");
  const auto daub = scoring.GetInt("pointsPerDaub");
  const auto bingo = scoring.GetInt("pointsPerBingo");
  // With both values at 0, RoundScore gives 0 for any round, so one missing key never leads to a
  // score counted from daubs or bingos alone.
  if (!daub || !bingo) return {};
  return {.pointsPerDaub = *daub, .pointsPerBingo = *bingo};
}

int RoundScore(int daubsMade, int bingosMade, const LeaderboardScoring& scoring) {
  // The first factor is widened so that each product is formed in 64 bits. 50,000 daubs at 50,000
  // points make 2,500,000,000, too much for a 32-bit int; the clamp below turns that into
  // 2,147,483,647.
  const std::int64_t score =
      std::int64_t{daubsMade} * scoring.pointsPerDaub + std::int64_t{bingosMade} * scoring.pointsPerBingo;
  return static_cast<int>(
      std::clamp<std::int64_t>(score, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string ShortName(std::string_view name) {
  // Splits at each single space, so leading, trailing or doubled spaces leave empty parts. " John
  // smith" gives "", "John", "", "smith", and the searches below skip the empty ones.
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t space = name.find(' ', start);
    parts.push_back(
        name.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start));
    if (space == std::string_view::npos) break;
    start = space + 1;
  }
  if (parts.size() < 2) return std::string(name);
  const auto first = std::ranges::find_if(parts, [](std::string_view part) { return !part.empty(); });
  // A name made of spaces alone has no part to show and goes back unchanged.
  if (first == parts.end()) return std::string(name);
  const auto second =
      std::find_if(first + 1, parts.end(), [](std::string_view part) { return !part.empty(); });
  // "John " has one real part, so it shows as "John" without an initial.
  if (second == parts.end()) return std::string(*first);
  // Only a plain letter is put in upper case, so a name in another script keeps its first byte whole.
  const char initial = (*second)[0];
  if (static_cast<unsigned char>(initial) >= 0x80) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx. Counting them keeps the
    // character whole: "É" is two bytes, so "Zoe Émile" becomes "Zoe É.", where cutting after one
    // byte would leave invalid text.
    std::size_t length = 1;
    while (length < second->size() && (static_cast<unsigned char>((*second)[length]) & 0xC0U) == 0x80U)
      ++length;
    return std::string(*first) + " " + std::string(second->substr(0, length)) + ".";
  }
  const char upper = initial >= 'a' && initial <= 'z' ? static_cast<char>(initial - 'a' + 'A') : initial;
  return std::string(*first) + " " + upper + ".";
}

std::optional<TodayBoard> ReadTodayBoard(const NetworkData& answer) {
  TodayBoard board;
  const auto time = answer.GetNumber("time");
  const auto response = answer.GetData("leaderboardDataResponse");
  if (!time || !response) return std::nullopt;
  const NetworkData data = *response;
  board.time = *time;
  // An "error" key stands for a board without rows, not for a failed read, so the own row and its
  // rewards below are still read.
  board.empty = data.ContainsKey("error");
  if (!board.empty) {
    const auto rows = data.GetDataList("data");
    if (!rows) return std::nullopt;
    board.shortCode = data.GetString("leaderboardShortCode").value_or("");
    for (const NetworkData& row : *rows) {
      auto read = ReadRow(row);
      if (!read) return std::nullopt;
      board.rows.push_back(std::move(*read));
    }
  }
  // No "playerData" is a normal answer and leaves `own` empty. Once it is there, the rank and both
  // rewards are required, and a missing one rejects the whole answer.
  if (const auto ownData = answer.GetData("playerData")) {
    const NetworkData own = *ownData;
    const NetworkData rewards = answer.Child("playerRewards");
    const auto rank = own.GetInt("rank");
    const auto coins = rewards.GetNumber("coins");
    const auto flowers = rewards.GetNumber("flowers");
    if (!rank || !coins || !flowers) return std::nullopt;
    board.own = LeaderBoardPlayerData{.playerName = own.GetString("userName").value_or(""),
                                      .points = NumberText(own.GetNumber("SUM-score")),
                                      .rounds = NumberText(own.GetNumber("SUM-round")),
                                      .placement = *rank};
    board.rewardCoins = std::to_string(*coins);
    board.rewardFlowers = std::to_string(*flowers);
  }
  return board;
}

int SecondsToUtcMidnight(std::int64_t timeMs) {
  // Division rounds towards zero, so a negative time with a remainder is taken one second down: -1
  // ms counts as second -1, not 0.
  const std::int64_t seconds = timeMs / 1000 - (timeMs % 1000 < 0 ? 1 : 0);
  // The remainder of a negative number is negative, so a day is added before the second remainder
  // to land in 0 to 86,399. Second -1 becomes 86,399, which leaves 1 second. Midnight itself gives
  // 0 and so a full day of 86,400.
  const std::int64_t ofDay = ((seconds % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
  return static_cast<int>(kSecondsPerDay - ofDay);
}

// Slots and rows count from 0, placements from 1. With 20 slots, 5 rows and placement 2, slot 1 is
// the player's, slots 0, 2, 3 and 4 take the rows of the same index, and the others stay hidden.
// The scroll is 1 - 2/5 = 0.6.
BoardLayout LayoutBoard(int rowCount, int ownPlacement, int slotCount) {
  BoardLayout layout;
  slotCount = std::max(slotCount, 0);
  rowCount = std::max(rowCount, 0);
  if (rowCount > slotCount) {
    layout.overflowed = true;
    rowCount = slotCount;
  }
  layout.slotRows.assign(static_cast<std::size_t>(slotCount), std::nullopt);
  // Stands when the loop finds no slot for the player, as with placement 7 among 3 rows and 10
  // slots: the own row then goes to slot 9, apart from the rows.
  int playerSlot = slotCount - 1;
  for (int slot = 0; slot < rowCount; ++slot) {
    const bool ownPlace = ownPlacement > 0 && slot + 1 == ownPlacement;
    // A player placed below the board takes its last slot.
    const bool belowTheBoard = ownPlacement > slotCount && slot == rowCount - 1;
    // The backend's row for the player's slot is left out, because the own row is shown there
    // instead. For a player below the board this drops the row that held the last shown slot.
    if (ownPlace || belowTheBoard) {
      playerSlot = slot;
    } else {
      layout.slotRows[static_cast<std::size_t>(slot)] = slot;
    }
  }
  if (ownPlacement == -1 || slotCount == 0) return layout;
  layout.playerSlot = playerSlot;
  // Also guards the division, since a board without rows has nothing to scroll.
  if (rowCount > 0) {
    const float position = 1.0F - static_cast<float>(playerSlot + 1) / static_cast<float>(rowCount);
    layout.scroll = std::clamp(position, 0.0F, 1.0F);
  }
  return layout;
}

int PointsValue(std::string_view points) {
  int value = 0;
  const auto [end, error] = std::from_chars(points.data(), points.data() + points.size(), value);
  // The whole text must be a number that fits an int: "120" gives 120, while "120 pts", an empty
  // text and an overflowing number give 0.
  return error == std::errc() && end == points.data() + points.size() ? value : 0;
}

bool IsWebPicture(std::string_view url) {
  const auto startsWith = [url](std::string_view scheme) {
    if (url.size() <= scheme.size()) return false;
    for (std::size_t index = 0; index < scheme.size(); ++index) {
      const char letter = url[index];
      const char lower = letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
      if (lower != scheme[index]) return false;
    }
    return true;
  };
  return startsWith("http://") || startsWith("https://");
}
