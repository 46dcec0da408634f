/*
 * Maps each object under "leaderboards" to a row, in the order of the answer, with a default for
 * each field that is missing or of another kind.
 */
#include "backend/leaderboard_rows.h"

namespace Networking {
namespace {

// Going through an integer keeps decimals out of the text: a JSON score of 1234 is held as a
// double but prints as 1234.
std::string NumberText(std::optional<std::int64_t> number) { return number ? std::to_string(*number) : ""; }

}  // namespace

std::vector<NetworkLeaderboard> ReadLeaderboardRows(const NetworkData& answer) {
  std::vector<NetworkLeaderboard> rows;
  for (const NetworkData& row : answer.Children("leaderboards")) {
    rows.push_back({.UserId = row.GetString("userId").value_or(""),
                    .Rank = row.GetInt("rank").value_or(0),
                    .Points = NumberText(row.GetNumber("SUM-score")),
                    .Rounds = NumberText(row.GetNumber("SUM-round")),
                    .UserName = row.GetString("userName").value_or(""),
                    .CustomAvatarURL = row.GetString("LAST-customAvatarURL").value_or(""),
                    .FrameIndex = row.GetInt("LAST-frame").value_or(0),
                    .Avatar = row.GetInt("LAST-avatar").value_or(0)});
  }
  return rows;
}

}  // namespace Networking
