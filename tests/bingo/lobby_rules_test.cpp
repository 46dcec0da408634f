/*
 * Checks the lobby's calculations without starting the game: which room is open, how far a level
 * track has filled, when a video day begins, what a round costs, when online players arrive and
 * what a round pays. The functions are handed their inputs, including the time and the random
 * source, so each case can be worked out by hand.
 */
#include "bingo/lobby/lobby_rules.h"

#include <gtest/gtest.h>

#include "bingo/rooms/room_properties.h"
#include "bingo/selection/round_price.h"
#include "bingo/selection/warm_up.h"
#include "bingo/summary/payout.h"
#include "engine/system/random.h"

namespace {

/// Each pair is a required level and a highest bet.
std::vector<RoomProperties> Rooms(std::initializer_list<std::pair<int, int>> terms) {
  std::vector<RoomProperties> rooms;
  for (const auto& [level, bet] : terms) {
    RoomProperties& room = rooms.emplace_back();
    // The index is the room's position in the list, which is what the room lookups below return.
    room.RoomIndex = static_cast<int>(rooms.size()) - 1;
    room.requiredLevel = level;
    room.maxBetLevel = bet;
  }
  return rooms;
}

// The third room needs level 7 and the fourth only 5, so levels do not rise with the index, and
// level 5 opens index 3 past a locked room. Index 0 is the answer when nothing fits: a level below
// the first room's, a bet of 3 that no room has, or no bet above 4.
TEST(LobbyRules, FindsRoomsByLevelAndBet) {
  const auto rooms = Rooms({{1, 2}, {2, 2}, {7, 4}, {5, 4}});
  EXPECT_EQ(HighestOpenRoom(rooms, 0), 0);
  EXPECT_EQ(HighestOpenRoom(rooms, 4), 1);
  EXPECT_EQ(HighestOpenRoom(rooms, 5), 3);
  EXPECT_EQ(RoomWithBet(rooms, 4), 3);
  EXPECT_EQ(RoomWithBet(rooms, 3), 0);
  EXPECT_EQ(NextMaxBetRoom(rooms, 0), 3);
  EXPECT_EQ(NextMaxBetRoom(rooms, 2), 0);
}

// Halfway takes 100 on one track and 25 on the other. Level 2 lies before the track from 3 to 5,
// so it reads 0 however large the last argument is, and reaching level 5 fills it.
TEST(LobbyRules, LevelTracksFollowTheirOwnCurve) {
  EXPECT_FLOAT_EQ(LevelTrackProgress(3, 5, 4, 100), 0.5F);
  EXPECT_FLOAT_EQ(LevelTrackProgress(1, 3, 2, 25), 0.5F);
  EXPECT_EQ(LevelTrackProgress(3, 5, 2, 199), 0);
  EXPECT_EQ(LevelTrackProgress(3, 5, 5, 0), 1);
}

TEST(LobbyRules, TheVideoDayMovesInWholeDays) {
  constexpr std::time_t kHour = 3600, kDay = 24 * kHour, kMidnight = 20'000 * kDay;
  EXPECT_EQ(VideoDayStart({}, kMidnight + kDay - 1, 0), kMidnight);
  // An offset of two hours puts the start of the day at 22:00 on the unshifted clock, so 23:00 is
  // already one hour into it.
  EXPECT_EQ(VideoDayStart({}, kMidnight + 23 * kHour, 2 * kHour), kMidnight + 22 * kHour);
  const std::time_t start = kMidnight + 5 * kHour;
  EXPECT_EQ(VideoDayStart(start, start + kDay - 1, 0), start);
  // Three days and an hour later the start moves by three whole days and keeps its 5:00 time of
  // day.
  EXPECT_EQ(VideoDayStart(start, start + 3 * kDay + kHour, 0), start + 3 * kDay);
  EXPECT_EQ(VideoDayStart(start, start - 2 * kDay, 0), start) << "setting the clock back starts no new day";
}

TEST(RoundPrice, AddsCardsBetAndAutoDaub) {
  EXPECT_EQ(RoundPrice({.cardsCount = 3, .betLevel = 3, .autoDaub = true}, 5), 24);
  // One free auto-daub takes off 5, from 24 to 19.
  EXPECT_EQ(RoundPrice({.cardsCount = 3, .betLevel = 3, .autoDaub = true, .freeAutoDaubs = 1}, 5), 19);
  EXPECT_EQ(RoundPrice({.cardsCount = 1, .betLevel = 4}, 12), 27);
  EXPECT_EQ(RoundPrice({.cardsCount = 2, .betLevel = 2}, 10), 24);
  EXPECT_EQ(FlowersForAllBingos(1, 3, 5), 9);
  EXPECT_EQ(FlowersForAllBingos(4, 3, 5), 28);
}

// A warm-up needs at least seven ticks for anyone to come. With 7 seconds the ticks left 6 to 2
// stay quiet, and the whole party arrives at 1 and 0. The seeds vary length and party size
// together, including zero of either.
TEST(WarmUp, EverybodyArrivesAfterTheFirstFiveTicksOrNobodyDoes) {
  for (int seed = 0; seed < 200; ++seed) {
    engine::Random random(seed);
    const int seconds = seed % 25, players = seed % 31;
    const ArrivalPlan plan(seconds, players, random);
    int arrived = 0;
    for (int left = seconds - 1; left >= 0; --left) {
      arrived += plan.At(left);
      if (left >= seconds - 5) ASSERT_EQ(arrived, 0) << seed;
    }
    ASSERT_EQ(arrived, seconds < 7 ? 0 : players) << seed;
  }
}

TEST(WarmUp, SizesAndChecksTheOnlineRound) {
  EXPECT_EQ(OnlineBingoCount(7), 6);
  EXPECT_EQ(OnlineBingoCount(3), 2);
  EXPECT_TRUE(AreValidCalls({1, 75}));
  EXPECT_FALSE(AreValidCalls({1, 76}));
  EXPECT_FALSE(AreValidCalls({0}));
}

TEST(Payout, MultipliersSpareLootAndGiftBoxCoins) {
  const GiftboxContent boxes = SumOf({{.coins = 25}, {.flowers = 1}, {.hogObjcets = 1}, {.powerups = 1}});
  SessionRewards tally{
      .DaubXP = 10, .BingoXP = 7, .BingoCoins = 300, .Coins = 50, .Flowers = 4, .HOGObjectsCount = 2};
  Payout expected{.coins = 375, .flowers = 5, .bingoXP = 7, .daubXP = 10, .hiddenObjects = 3, .powerups = 1};
  // Coins are 300 from bingos, 50 picked up and 25 from a box.
  EXPECT_EQ(RoundPayout(tally, boxes), expected);

  tally.PayoutMultiplier = tally.DaubXPMultiplier = 2;
  // Doubling applies to the bingo coins alone: 2 * 300 + 50 + 25 = 675. Flowers double with the
  // box's included, and bingo experience stays at 7.
  expected.coins = 675;
  expected.flowers = 10;
  expected.daubXP = 20;
  EXPECT_EQ(RoundPayout(tally, boxes), expected);
  // The video pays the amounts before multipliers, even though the tally now carries a payout
  // multiplier of 2.
  EXPECT_EQ(VideoPayout(tally, boxes), (Payout{.coins = 375, .flowers = 5}));
}

TEST(Payout, ARoomStoresNoMoreObjectsThanItHas) {
  EXPECT_EQ(HiddenObjectsToStore(1, 3, 16), 1);
  // Only two places are left between 14 and 16. A stored count already above the room's size gives
  // 0, not a negative number.
  EXPECT_EQ(HiddenObjectsToStore(5, 14, 16), 2);
  EXPECT_EQ(HiddenObjectsToStore(5, 17, 16), 0);
}

}  // namespace
