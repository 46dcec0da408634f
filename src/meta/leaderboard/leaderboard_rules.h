#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Networking {
class NetworkData;
}

/// One row of a board.
struct LeaderBoardPlayerData {
  std::string playerName;
  int avatar = 0;
  int frame = 0;
  /// Empty or "-" when the player has no picture of their own.
  std::string customAvatarURL = "-";
  std::string points = "0";
  std::string rounds = "0";
  /// 1 is first; -1 is not on the board.
  int placement = -1;
};

/// One row of the reward table: the places it covers, then coins and flowers.
struct LeaderBoardRewardsRowData {
  std::string range;
  std::string reward_1;
  std::string reward_2;
};

/// What a daub and a bingo are worth on the board.
struct LeaderboardScoring {
  int pointsPerDaub = 0;
  int pointsPerBingo = 0;
};

/// The reward table of the settings' "dailyLeaderboardRewards": the podium, then each extra range. Without
/// the list of extra ranges the table is empty.
std::vector<LeaderBoardRewardsRowData> ReadRewardTable(const Networking::NetworkData& settings);

/// Both points, or neither when one is missing.
LeaderboardScoring ReadScoring(const Networking::NetworkData& settings);

/// A round's points, which stop at the largest integer.
int RoundScore(int daubsMade, int bingosMade, const LeaderboardScoring& scoring);

/// "John smith" shows as "John S.", a single word as it is.
std::string ShortName(std::string_view name);

/// Today's board as the backend answered it.
struct TodayBoard {
  /// Milliseconds since 1970 UTC, by the server's clock.
  std::int64_t time = 0;
  /// Nobody is on it yet.
  bool empty = false;
  std::string shortCode;
  std::vector<LeaderBoardPlayerData> rows;
  /// The player's own row, once they have played today; its picture is left to the caller.
  std::optional<LeaderBoardPlayerData> own;
  std::string rewardCoins, rewardFlowers;
};

/// Nothing when the answer lacks a key that a board needs.
std::optional<TodayBoard> ReadTodayBoard(const Networking::NetworkData& answer);

/// Seconds from `timeMs` to the next UTC midnight: at least 1, at most a day.
int SecondsToUtcMidnight(std::int64_t timeMs);

/// Where each row goes among `slotCount` slots, and which slot holds the player's own row.
struct BoardLayout {
  /// For each slot, the row that fills it, or nothing for a hidden slot; the player's slot is shown but
  /// filled with the own row.
  std::vector<std::optional<int>> slotRows;
  /// -1 when the player has no row.
  int playerSlot = -1;
  /// The scroll position that shows the player's slot, 1 at the top; nothing without rows or an own row.
  std::optional<float> scroll;
  /// More rows came than there are slots: the rest were dropped.
  bool overflowed = false;
};

/// A player placed beyond the slots takes the last shown slot.
BoardLayout LayoutBoard(int rowCount, int ownPlacement, int slotCount);

/// The integer in a points text; an empty or unreadable text counts 0.
int PointsValue(std::string_view points);

/// Whether a row's picture may be fetched: an http or https address.
bool IsWebPicture(std::string_view url);
