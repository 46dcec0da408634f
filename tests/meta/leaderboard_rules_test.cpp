/*
 * Feeds server answers and plain numbers to the leaderboard's rules and checks the rows, scores,
 * names, layout and times that come out. Reading has two kinds of result for missing data:
 * optional fields become empty text, while a missing required key rejects the whole answer. The
 * layout then decides which row each slot shows and leaves the player's own slot without one.
 */
#include <gtest/gtest.h>

#include "backend/documents/network_data.h"
#include "meta/leaderboard/leaderboard_rules.h"

namespace {

using Networking::NetworkRequestData;

TEST(LeaderboardRewardTable, LabelsThePodiumAndEachRange) {
  const auto rows = ReadRewardTable(NetworkRequestData(R"({"dailyLeaderboardRewards": {
      "firstPlace": {"coins": 2000, "flowers": 30}, "secondPlace": {"coins": 1200},
      "thirdPlace": {"coins": 800, "flowers": 15},
      "extraRanges": [{"range": {"minPlace": 4, "maxPlace": 10}, "rewards": {"coins": 400, "flowers": 8}}]}})"));
  ASSERT_EQ(rows.size(), 4);
  EXPECT_EQ(rows[0].range, "1st");
  EXPECT_EQ(rows[1].range, "2st");
  EXPECT_EQ(rows[2].range, "3st");
  EXPECT_EQ(rows[3].range, "4-10");
  EXPECT_EQ(rows[0].reward_1, "2000");
  // The second place has no flowers, which gives an empty text and not a zero.
  EXPECT_EQ(rows[1].reward_2, "");
  EXPECT_EQ(rows[3].reward_2, "8");

  // In the last case the first place is readable, but the table is still dropped as a whole
  // instead of being shown in part.
  for (const char* broken :
       {R"({})", R"({"dailyLeaderboardRewards": 5})",
        R"({"dailyLeaderboardRewards": {"firstPlace": {"coins": 1}, "extraRanges": {}}})"}) {
    EXPECT_TRUE(ReadRewardTable(NetworkRequestData(broken)).empty()) << broken;
  }
}

TEST(LeaderboardScoring, WeighsDaubsAndBingosAndNeedsBothPoints) {
  const auto scoring = ReadScoring(
      NetworkRequestData(R"({"dailyLeaderboardScoringData": {"pointsPerDaub": 10, "pointsPerBingo": 100}})"));
  // 23 daubs at 10 points and 2 bingos at 100 make 230 + 200.
  EXPECT_EQ(RoundScore(23, 2, scoring), 430);
  EXPECT_EQ(RoundScore(0, 0, scoring), 0);
  // The true sum is 220 billion, so it has to be worked out in a wider type and then held at the
  // largest int.
  EXPECT_EQ(RoundScore(2'000'000'000, 2'000'000'000, scoring), 2'147'483'647);
  const auto half =
      ReadScoring(NetworkRequestData(R"({"dailyLeaderboardScoringData": {"pointsPerDaub": 10}})"));
  // With one weight missing the score is 0, not the 230 points that the daubs alone would give.
  EXPECT_EQ(RoundScore(23, 2, half), 0);
}

TEST(LeaderboardShortName, KeepsTheFirstWordAndTheSecondsInitial) {
  // Repeated, leading and trailing spaces make no words, and a third word is dropped. The initial
  // is a whole UTF-8 character: é takes two bytes, and cutting it after one would leave broken
  // text. Only spaces come back unchanged, and markup is treated like other letters.
  for (const auto& [name, shown] :
       std::initializer_list<std::pair<const char*, const char*>>{{"John  smith", "John S."},
                                                                  {"Ann", "Ann"},
                                                                  {"  Ann", "Ann"},
                                                                  {"Ann ", "Ann"},
                                                                  {"   ", "   "},
                                                                  {"", ""},
                                                                  {"ann bob carl", "ann B."},
                                                                  {"Zoë élan", "Zoë é."},
                                                                  {"<b>x</b> y", "<b>x</b> Y."}}) {
    EXPECT_EQ(ShortName(name), shown) << name;
  }
}

TEST(LeaderboardAnswer, ReadsRowsOwnRowAndTheEmptyBoard) {
  const auto board = ReadTodayBoard(NetworkRequestData(R"({"time": 1800000000000,
      "leaderboardDataResponse": {"leaderboardShortCode": "DAILY-1", "data": [
        {"userName": "Ann B.", "LAST-avatar": 3, "LAST-customAvatarURL": "https://a.example/p.png",
         "SUM-score": 900, "SUM-round": 4, "rank": 1},
        {"LAST-avatar": 1, "LAST-frame": 2, "rank": 2}]},
      "playerData": {"rank": 2, "SUM-score": 50, "userName": "Me"},
      "playerRewards": {"coins": 1200, "flowers": 20}})"));
  ASSERT_TRUE(board);
  EXPECT_EQ(board->shortCode, "DAILY-1");
  ASSERT_EQ(board->rows.size(), 2);
  EXPECT_EQ(board->rows[0].points, "900");
  // The second row has only a rank and pictures. Its missing name and score become empty texts, so
  // a missing score can be told from a score of 0.
  EXPECT_EQ(board->rows[1].playerName, "");
  EXPECT_EQ(board->rows[1].points, "");
  EXPECT_EQ(board->rows[1].frame, 2);
  ASSERT_TRUE(board->own);
  EXPECT_EQ(board->own->placement, 2);
  EXPECT_EQ(board->own->rounds, "");
  EXPECT_EQ(board->rewardCoins, "1200");

  // This answer has no data list, but the error for no entries makes it a valid empty board. The
  // result therefore holds a board, unlike a failed fetch, which holds nothing.
  const auto empty = ReadTodayBoard(NetworkRequestData(
      R"({"time": 5, "leaderboardDataResponse": {"error": {"NO_ENTRIES": "x"}, "leaderboardShortCode": "D"}})"));
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty);
  EXPECT_TRUE(empty->rows.empty());
  EXPECT_FALSE(empty->own);
}

TEST(LeaderboardAnswer, AnAnswerLackingARequiredKeyIsAFailedFetch) {
  // A time, a data list, and a rank and avatar in each row are required. The player's own data is
  // optional, but once present it needs a rank and rewards with both coins and flowers.
  for (const char* broken : {
           R"({})",
           R"({"leaderboardDataResponse": {"data": []}})",
           R"({"time": "soon", "leaderboardDataResponse": {"data": []}})",
           R"({"time": 1, "leaderboardDataResponse": 7})",
           R"({"time": 1, "leaderboardDataResponse": {"leaderboardShortCode": "D"}})",
           R"({"time": 1, "leaderboardDataResponse": {"data": [{"LAST-avatar": 1}]}})",
           R"({"time": 1, "leaderboardDataResponse": {"data": [{"rank": 1}]}})",
           R"({"time": 1, "leaderboardDataResponse": {"data": []}, "playerData": {"SUM-score": 3},
               "playerRewards": {"coins": 1, "flowers": 1}})",
           R"({"time": 1, "leaderboardDataResponse": {"data": []}, "playerData": {"rank": 3},
               "playerRewards": {"coins": 1}})",
           R"({"time": 1, "leaderboardDataResponse": {"data": []}, "playerData": {"rank": 3}})",
       }) {
    EXPECT_FALSE(ReadTodayBoard(NetworkRequestData(broken))) << broken;
  }
}

TEST(LeaderboardLayout, PutsTheOwnRowAtItsPlaceOrInTheLastRow) {
  // Place 3 is slot 2, counted from zero. That slot has no row index because it shows the player,
  // and row 3 still follows in slot 3. The scroll is 1 - 3/25 = 0.88, where 1 is the top.
  const BoardLayout third = LayoutBoard(25, 3, 25);
  EXPECT_EQ(third.playerSlot, 2);
  EXPECT_FALSE(third.slotRows[2]);
  EXPECT_EQ(third.slotRows[3], 3);
  EXPECT_FLOAT_EQ(*third.scroll, 1.0F - 3.0F / 25.0F);

  // Place 40 lies beyond the 25 slots, so the player takes the last one, which would otherwise
  // show row 24, and the list scrolls to the bottom.
  const BoardLayout fortieth = LayoutBoard(25, 40, 25);
  EXPECT_EQ(fortieth.playerSlot, 24);
  EXPECT_EQ(fortieth.slotRows[23], 23);
  EXPECT_FALSE(fortieth.slotRows[24]);
  EXPECT_FLOAT_EQ(*fortieth.scroll, 0.0F);

  // A place of -1 means that the player is not on the board: no slot is kept free and there is
  // nothing to scroll to.
  const BoardLayout none = LayoutBoard(4, -1, 25);
  EXPECT_EQ(none.playerSlot, -1);
  EXPECT_FALSE(none.scroll);
  EXPECT_EQ(none.slotRows[3], 3);
  EXPECT_FALSE(none.slotRows[4]);

  const BoardLayout nothing = LayoutBoard(0, 1, 25);
  EXPECT_FALSE(nothing.scroll);

  // Thirty rows do not fit into 25 slots; the first 25 are kept and the flag reports the rest.
  const BoardLayout crowded = LayoutBoard(30, -1, 25);
  EXPECT_TRUE(crowded.overflowed);
  EXPECT_EQ(crowded.slotRows.size(), 25);
  EXPECT_EQ(crowded.slotRows[24], 24);
}

TEST(LeaderboardClock, CountsToTheNextUtcMidnight) {
  constexpr std::int64_t kDayMs = 86'400'000;
  // Exactly at midnight a full day remains, not zero.
  EXPECT_EQ(SecondsToUtcMidnight(20'000 * kDayMs), 86'400);
  // One millisecond later 86,399.999 seconds remain, and rounding up still gives the full day.
  EXPECT_EQ(SecondsToUtcMidnight(20'000 * kDayMs + 1), 86'400);
  EXPECT_EQ(SecondsToUtcMidnight(20'001 * kDayMs - 1000), 1);
  EXPECT_EQ(SecondsToUtcMidnight(20'000 * kDayMs + 23 * 3'600'000), 3600);
}

TEST(LeaderboardText, ReadsPointsAndPictureAddresses) {
  EXPECT_EQ(PointsValue(""), 0);
  EXPECT_EQ(PointsValue("120"), 120);
  // The whole text has to be a number; the leading 12 is not taken on its own.
  EXPECT_EQ(PointsValue("12x"), 0);
  // Only http and https count, in upper or lower case, and something must follow the slashes.
  // Local files and other schemes are refused.
  for (const auto& [url, web] :
       std::initializer_list<std::pair<const char*, bool>>{{"https://a.example/p.png", true},
                                                           {"HTTP://a.example", true},
                                                           {"-", false},
                                                           {"", false},
                                                           {"file:///etc/passwd", false},
                                                           {"https://", false},
                                                           {"ftp://a.example/p.png", false}}) {
    EXPECT_EQ(IsWebPicture(url), web) << url;
  }
}

}  // namespace
