/*
 * Checks the rules that carry a player's cocktail record through the event. FitToTable makes a
 * stored record usable, PlanPour works out a pour from plain numbers, ApplyPour carries it out on
 * the record and returns the pay, and CollectRound pays a finished round and moves on to the next.
 * The record is changed in place, so the later tests follow one record through several calls, and
 * the order of their steps matters.
 */
#include "events/cocktail/cocktail_progress.h"

#include <gtest/gtest.h>

namespace {

// The arguments are what the three cocktails need. Coin stands twice in the round's rewards, so a
// collect has to add 500 and 20, and SingleDaub must not be counted. The first final reward is
// named "Coins", and its 5000 is still expected in the pay.
CocktailEventRoundData Round(int a, int b, int c) {
  return {.roundRewards = {{"Coin", 500}, {"Flowers", 10}, {"SingleDaub", 2}, {"Coin", 20}},
          .cocktailRewards = {{a, {"Coin", "Flowers"}, {150, 2}},
                              {b, {"Coin", "Flowers"}, {200, 3}},
                              {c, {"Coin", "Flowers"}, {300, 5}}},
          .finalRewards = {{"Coins", 5000}, {"Flowers", 50}}};
}

TEST(CocktailProgress, StoredProgressIsFittedToTheTable) {
  struct Case {
    CocktailUserData stored;
    int round, cocktail;
    std::vector<int> progress, fill;
  };
  // With five rounds the valid rounds are 0 to 4, so 5 and -1 both go back to 0, as do cocktails
  // outside 0 to 2. Short lists are padded with zeros to three entries and long ones cut. Negative
  // progress becomes 0, and so does a fill mark of 2.
  const Case cases[] = {
      {{.currentRound = 2, .currentCocktail = 1, .cocktailProgress = {10, 4, 0}, .cocktailFill = {1, 0, 0}},
       2,
       1,
       {10, 4, 0},
       {1, 0, 0}},
      {{.currentRound = 5, .currentCocktail = 3, .cocktailProgress = {}, .cocktailFill = {1}},
       0,
       0,
       {0, 0, 0},
       {1, 0, 0}},
      {{.currentRound = -1,
        .currentCocktail = -2,
        .cocktailProgress = {-4, 2, 3, 9},
        .cocktailFill = {2, 1, 0, 1}},
       0,
       0,
       {0, 2, 3},
       {0, 1, 0}},
  };
  for (const Case& c : cases) {
    CocktailUserData data = c.stored;
    FitToTable(data, /*roundCount=*/5);
    EXPECT_EQ(data.currentRound, c.round);
    EXPECT_EQ(data.currentCocktail, c.cocktail);
    EXPECT_EQ(data.cocktailProgress, c.progress);
    EXPECT_EQ(data.cocktailFill, c.fill);
  }
}

TEST(CocktailPour, PoursWhatTheCocktailNeedsOrAllThePlayerHas) {
  struct Case {
    int progress, needed, tools;
    int poured, target;
    bool full;
    GlassStage stage;
  };
  // The pour is the smaller of what is missing and what the player has, never below zero: 4 of 10
  // with 20 tools pours 6. Progress already past the need, 12 of 10, is kept as it is and counts
  // as full. Half full is already the second stage, while 99 of 100 shows the third without being
  // full.
  const Case cases[] = {
      {4, 10, 20, 6, 10, true, GlassStage::Third},  {4, 10, 10, 6, 10, true, GlassStage::Third},
      {4, 10, 3, 3, 7, false, GlassStage::Second},  {0, 10, 4, 4, 4, false, GlassStage::First},
      {0, 10, 5, 5, 5, false, GlassStage::Second},  {0, 100, 99, 99, 99, false, GlassStage::Third},
      {0, 10, 10, 10, 10, true, GlassStage::Third}, {0, 10, 0, 0, 0, false, GlassStage::Empty},
      {12, 10, 5, 0, 12, true, GlassStage::Third},  {0, 10, -3, 0, 0, false, GlassStage::Empty},
  };
  for (const Case& c : cases) {
    const CocktailPour pour = PlanPour(c.progress, c.needed, c.tools);
    EXPECT_EQ(pour.poured, c.poured) << c.progress << "/" << c.needed << " with " << c.tools;
    EXPECT_EQ(pour.target, c.target) << c.progress << "/" << c.needed << " with " << c.tools;
    EXPECT_EQ(pour.full, c.full) << c.progress << "/" << c.needed << " with " << c.tools;
    // The casts matter, since whole-number division would give 0 for every glass that is not full.
    EXPECT_EQ(GlassStageFor(static_cast<float>(pour.target) / static_cast<float>(c.needed)), c.stage);
  }
}

TEST(CocktailPour, AFullCocktailPaysOnceAndHandsOnUntilTheRoundAwaitsItsCollect) {
  const CocktailEventRoundData round = Round(10, 20, 30);
  CocktailUserData data{.tool = 100, .cocktailProgress = {4, 0, 0}};

  EXPECT_EQ(ApplyPour(data, round, PlanPour(4, 10, data.tool)), (CocktailPay{150, 2}));
  EXPECT_EQ(data.tool, 94);
  EXPECT_EQ(data.currentCocktail, 1);
  EXPECT_EQ(data.cocktailFill, (std::vector<int>{1, 0, 0}));

  // Only 5 of the 94 tools are offered, so the cocktail stays unfinished: the tools are spent and
  // the progress is kept, but nothing is paid and the next cocktail does not begin.
  EXPECT_EQ(ApplyPour(data, round, PlanPour(0, 20, 5)), CocktailPay{});
  EXPECT_EQ(data.cocktailProgress, (std::vector<int>{10, 5, 0}));
  EXPECT_EQ(data.currentCocktail, 1);
  EXPECT_EQ(ApplyPour(data, round, PlanPour(5, 20, data.tool)), (CocktailPay{200, 3}));
  EXPECT_FALSE(RoundAwaitsCollect(data));

  EXPECT_EQ(ApplyPour(data, round, PlanPour(0, 30, data.tool)), (CocktailPay{300, 5}));
  EXPECT_EQ(data.tool, 100 - 6 - 5 - 15 - 30);
  EXPECT_TRUE(RoundAwaitsCollect(data));
  // The round stands until its collect, so that a save made now cannot lose the round's rewards.
  EXPECT_EQ(data.currentRound, 0);
  // There is no fourth cocktail to hand on to, so the index stays on the last one.
  EXPECT_EQ(data.currentCocktail, 2);

  const CocktailUserData waiting = data;
  // A pour on a full cocktail is planned as full with nothing poured. ApplyPour may not pay on
  // that alone, or repeating the call would pay the 300 coins again.
  EXPECT_EQ(ApplyPour(data, round, PlanPour(30, 30, data.tool)), CocktailPay{});
  EXPECT_EQ(data.tool, waiting.tool);
  EXPECT_EQ(data.cocktailProgress, waiting.cocktailProgress);
}

TEST(CocktailCollect, PaysTheRoundsCoinsAndFlowersAndTheFinalRewardsAfterTheLast) {
  const CocktailEventRoundData round = Round(10, 20, 30);
  CocktailUserData data{
      .currentRound = 1, .currentCocktail = 2, .cocktailProgress = {10, 20, 30}, .cocktailFill = {1, 1, 1}};

  CocktailCollect collect = CollectRound(data, round, /*roundCount=*/3);
  EXPECT_EQ(collect.pay, (CocktailPay{520, 10}));
  EXPECT_EQ(collect.roundsDone, 2);
  EXPECT_FALSE(collect.eventCompleted);
  EXPECT_EQ(data.currentRound, 2);
  EXPECT_EQ(data.currentCocktail, 0);
  EXPECT_EQ(data.cocktailProgress, (std::vector<int>{0, 0, 0}));
  EXPECT_FALSE(RoundAwaitsCollect(data));

  // Only the fill marks are set again, with the progress still at zero, and that is enough for the
  // collect to pay.
  data.cocktailFill = {1, 1, 1};
  collect = CollectRound(data, round, 3);
  // The last round adds the final rewards to its own: 520 + 5000 coins and 10 + 50 flowers.
  // roundsDone reads 3 although currentRound has already gone back to 0.
  EXPECT_EQ(collect.pay, (CocktailPay{5520, 60}));
  EXPECT_EQ(collect.roundsDone, 3);
  EXPECT_TRUE(collect.eventCompleted);
  EXPECT_TRUE(data.isCompleted);
  EXPECT_EQ(data.currentRound, 0);

  // A completed event replays, paying only its cocktails.
  data.cocktailFill = {1, 1, 1};
  collect = CollectRound(data, round, 3);
  // Without isCompleted, set by the collect before, this round would pay 520 coins and 10 flowers
  // again.
  EXPECT_EQ(collect.pay, CocktailPay{});
  EXPECT_FALSE(collect.eventCompleted);
  EXPECT_EQ(data.currentRound, 1);
}

}  // namespace
