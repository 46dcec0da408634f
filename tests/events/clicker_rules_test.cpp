/*
 * Checks the clicker event's rules as plain functions, with no scene loaded. The tests cover the
 * countdown text, the numbers and names of rewards, the layout and dealing of a board, the sums of
 * a collect and the filling of the tool bar. DealBoard both reads and writes the player's progress
 * record, so a board dealt once can be restored from it later.
 */
#include <gtest/gtest.h>

#include "events/clicker/clicker_rules.h"
#include "events/event_timer.h"

namespace {

TEST(EventTimer, WritesTheTwoLargestUnitsThatAreNotZero) {
  // At most two neighbouring units are written. After days or hours a zero second unit is dropped,
  // so 86459 seconds, a day and 59 seconds, read "1d", but minutes keep their seconds, as in "1m
  // 00s". Fractions are cut off and negative times read as zero.
  for (const auto& [seconds, text] : {std::pair{93784.0, "1d 2h"},
                                      {86459.0, "1d"},
                                      {3725.0, "1h 2m"},
                                      {3600.0, "1h"},
                                      {125.0, "2m 05s"},
                                      {60.0, "1m 00s"},
                                      {5.9, "05s"},
                                      {0.0, "00s"},
                                      {-3.0, "00s"},
                                      {2999.5, "49m 59s"}}) {
    EXPECT_EQ(Quorin::Event::EventTimer::GetTime(seconds), text) << seconds;
  }
  // A week counted down at 60 frames a second still loses exactly its seconds.
  Quorin::Event::EventTimer timer;
  // Near 604800 neighbouring float values are 0.0625 apart, so subtracting a frame of about 0.0167
  // from a float would change nothing at all. The remaining time needs the precision of a double.
  timer.remaningTime = 7 * 86400.0;
  for (int frame = 0; frame < 60 * 60; ++frame) timer.CountDown(1.0F / 60);
  EXPECT_EQ(Quorin::Event::EventTimer::GetTime(timer.remaningTime), "6d 23h");
  EXPECT_NEAR(timer.remaningTime, 7 * 86400.0 - 60, 0.01);
}

TEST(RewardKinds, AreReadByTheirExactNames) {
  EXPECT_EQ(RewardKindOf("DoubleXP"), 4);
  EXPECT_EQ(RewardKindOf("Key"), 9);
  EXPECT_EQ(RewardKindOf("Flowers"), 10);
  // Neither a different case nor a longer name that begins with a known one may match; unknown
  // names give 0.
  EXPECT_EQ(RewardKindOf("doublexp"), 0);
  EXPECT_EQ(RewardKindOf("CoinBonusX"), 0);
  EXPECT_EQ(RewardName(8), "Coin");
  EXPECT_EQ(RewardName(99), "SingleDaub");
}

TEST(BoardLayout, CentresFullRowsAndSetsOddRowsInByATile) {
  // 4 across in 640 wide with gaps of 16: tiles of 148, and a full row is centred.
  const std::vector<TileSpot> spots = LayTiles({3, {4, 3, 4}}, 640, 430, 16, 8);
  ASSERT_EQ(spots.size(), 11);
  const float edge = spots[0].size;
  // Here the height decides: three tiles and two gaps of 8 in 430 give 138, less than the 148 that
  // the width allows. A full row is then 600 wide and starts at x 20.
  EXPECT_FLOAT_EQ(edge, (430.0F - 16) / 3);
  EXPECT_FLOAT_EQ(spots[0].pos.x, (640 - (edge * 4 + 48)) / 2);
  // The row of three starts exactly one tile in, at 138. Centring it would have put it at 97.
  EXPECT_FLOAT_EQ(spots[4].pos.x, edge);
  EXPECT_FLOAT_EQ(spots[4].pos.y, edge + 8);
  EXPECT_FLOAT_EQ(spots[5].pos.x - spots[4].pos.x, edge + 16);
  EXPECT_TRUE(LayTiles({0, {}}, 640, 430, 16, 8).empty());
  // One row without tiles empties the whole layout, even though the other row has three.
  EXPECT_TRUE(LayTiles({2, {0, 3}}, 640, 430, 16, 8).empty());
}

// The counts in pawRewards add up to pawsCount, 1 + 2 + 1 + 1 = 5, so a full deal uses up the
// pool. That lets the test check the exact number of each kind whatever the order.
RoundData Round() {
  return {.pawsCount = 5,
          .roundRewards = {{"Coin", 100}, {"Flowers", 5}},
          .pawRewards = {{1, "Key", 1}, {2, "Coin", 40}, {1, "CoinBonus", 3}, {1, "Flowers", 2}},
          .finalRewards = {{"Coin", 1000}, {"Flowers", 50}}};
}

TEST(BoardDeal, IsTheSameForTheSameSeedAndNeverSpendsTheTable) {
  const RoundData round = Round();
  ClickerUserData first, second;
  const std::vector<DealtTile> a = DealBoard(round, first, 5, 10);
  const std::vector<DealtTile> b = DealBoard(round, second, 5, 10);
  ASSERT_EQ(a.size(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(a[i].rewardType, b[i].rewardType);
  EXPECT_EQ(first.rewards, second.rewards);
  EXPECT_EQ(round.pawRewards[1].count, 2) << "the pool is dealt from a copy";
  std::map<std::string, int> dealt;
  for (const DealtTile& tile : a) ++dealt[tile.rewardType];
  EXPECT_EQ(dealt, (std::map<std::string, int>{{"Key", 1}, {"Coin", 2}, {"CoinBonus", 1}, {"Flowers", 1}}));
}

TEST(BoardDeal, RestoresAHalfPlayedBoardByExactKinds) {
  const RoundData round = Round();
  ClickerUserData progress;
  // Rewards are stored by kind number, one for each tile, and tiles holds the zero-based positions
  // already opened. Kind 8 is Coin and 9 is Key, so the key lies unopened at position 2.
  progress.rewards = {8, 2, 9, 8, 10};
  progress.tiles = {1, 3};
  const std::vector<DealtTile> tiles = DealBoard(round, progress, 5, 10);
  ASSERT_EQ(tiles.size(), 5);
  EXPECT_EQ(tiles[0].rewardType, "Coin");
  EXPECT_EQ(tiles[0].amount, 40) << "Coin never takes CoinBonus's amount";
  EXPECT_EQ(tiles[1].amount, 3);
  EXPECT_TRUE(tiles[1].open);
  EXPECT_TRUE(tiles[3].open);
  EXPECT_FALSE(tiles[2].open);

  // A record of another board's size is dealt afresh, from empty lists.
  progress.rewards = {8, 8};
  DealBoard(round, progress, 5, 10);
  EXPECT_EQ(progress.rewards.size(), 5);
  EXPECT_TRUE(progress.tiles.empty());
}

TEST(RoundCollect, PaysCoinsAndFlowersAndTheFinalRewardsAfterTheLastRound) {
  const RoundData round = Round();
  // DoubleXP is there to show that other kinds add to neither sum. After the last round the coins
  // are 100 + 1000 and the flowers 5 + 50.
  const std::vector<RoundRewards> withOthers = {{"Coin", 100}, {"DoubleXP", 7}, {"Flowers", 5}};
  const CollectSums middle = CollectRound(withOthers, round.finalRewards, false);
  EXPECT_EQ(middle.coins, 100);
  EXPECT_EQ(middle.flowers, 5);
  const CollectSums last = CollectRound(withOthers, round.finalRewards, true);
  EXPECT_EQ(last.coins, 1100);
  EXPECT_EQ(last.flowers, 55);
  EXPECT_EQ(CollectRound(withOthers, {{"Coin", 9}}, true).coins, 100) << "a short final list pays nothing";
}

TEST(ToolBar, CountsFillFromTheLevelGroupAndTheRound) {
  for (const auto& [level, group] :
       {std::pair{1, 1}, {2, 1}, {3, 2}, {10, 4}, {36, 11}, {108, 22}, {500, 22}, {0, 1}}) {
    EXPECT_EQ(LevelGroup(level), group) << level;
  }
  EXPECT_FLOAT_EQ(RoundExp(1, 10, 1, 1), 1000);
  EXPECT_FLOAT_EQ(RoundExp(10, 40, 4, 1), 250);
  EXPECT_FLOAT_EQ(RoundExp(10, 40, 0, 1), 0);

  const BarFill tenBars = FillBar(0, 1000);
  EXPECT_EQ(tenBars.tools, 10);
  const BarFill twoAndAHalf = FillBar(0, 250);
  EXPECT_EQ(twoAndAHalf.tools, 2);
  EXPECT_NEAR(twoAndAHalf.fill, 0.56F, 0.01F);
  // One tool takes 100 experience, so 250 fills two and a half bars. A bar that starts at 0.9
  // reaches 3.4, which gives a third tool.
  EXPECT_EQ(FillBar(0.9F, 250).tools, 3);
  const BarFill nothing = FillBar(0.4F, 0);
  EXPECT_EQ(nothing.tools, 0);
  EXPECT_FLOAT_EQ(nothing.fill, 0.4F);
}

}  // namespace
