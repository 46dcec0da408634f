#include "events/cocktail/cocktail_progress.h"

#include <gtest/gtest.h>

#include "backend/documents/network_data.h"
#include "backend/documents/network_value.h"

namespace {

using Networking::NetworkRequestData;

CocktailRound Round(int a, int b, int c) {
  return {.cocktails = {{a, 150, 2}, {b, 200, 3}, {c, 300, 5}},
          .rewards = {{"Coin", 500}, {"Flowers", 10}, {"SingleDaub", 2}, {"Coin", 20}}};
}

TEST(CocktailProgress, ReadsAStoredDocumentAndMendsWhatWouldIndexOutside) {
  struct Case {
    const char* json;
    int round, cocktail;
    std::vector<int> progress, fill;
  };
  const Case cases[] = {
      {R"({"tool":7,"round":2,"currentCocktail":1,"cocktailProgress":[10,4,0],"cocktailFill":[1,0,0],"isCompleted":true})",
       2,
       1,
       {10, 4, 0},
       {1, 0, 0}},
      {R"({"tool":7,"round":5,"currentCocktail":3,"cocktailProgress":[],"cocktailFill":[1],"isCompleted":true})",
       0,
       0,
       {0, 0, 0},
       {1, 0, 0}},
      {R"({"tool":7,"round":-1,"currentCocktail":-2,"cocktailProgress":[-4,2,3,9],"cocktailFill":[2,1,0,1],"isCompleted":true})",
       0,
       0,
       {0, 2, 3},
       {0, 1, 0}},
  };
  for (const Case& c : cases) {
    const auto data = ReadCocktailUserData(NetworkRequestData(c.json), /*roundCount=*/5);
    ASSERT_TRUE(data) << c.json;
    EXPECT_EQ(data->tool, 7);
    EXPECT_TRUE(data->isCompleted);
    EXPECT_EQ(data->currentRound, c.round) << c.json;
    EXPECT_EQ(data->currentCocktail, c.cocktail) << c.json;
    EXPECT_EQ(data->cocktailProgress, c.progress) << c.json;
    EXPECT_EQ(data->cocktailFill, c.fill) << c.json;
  }
}

TEST(CocktailProgress, ADocumentWithoutOneOfItsKeysIsAFailedFetch) {
  const std::string full =
      R"({"tool":1,"round":0,"currentCocktail":0,"cocktailProgress":[0,0,0],"cocktailFill":[0,0,0],"isCompleted":false})";
  ASSERT_TRUE(ReadCocktailUserData(NetworkRequestData(full), 3));
  for (const char* key :
       {"tool", "round", "currentCocktail", "cocktailProgress", "cocktailFill", "isCompleted"}) {
    NetworkRequestData document(full);
    document.Add(key, std::string("bad"));
    EXPECT_FALSE(ReadCocktailUserData(document, 3)) << key;
  }
  EXPECT_FALSE(ReadCocktailUserData(NetworkRequestData("{}"), 3));
}

TEST(CocktailProgress, WritesWhatItReads) {
  const CocktailUserData data{.tool = 12,
                              .isCompleted = true,
                              .currentRound = 1,
                              .currentCocktail = 2,
                              .cocktailProgress = {10, 20, 5},
                              .cocktailFill = {1, 1, 0}};
  const NetworkRequestData document = WriteCocktailUserData(data);
  EXPECT_EQ(
      document.JSON(),
      R"({"tool":12,"round":1,"currentCocktail":2,"cocktailProgress":[10,20,5],"cocktailFill":[1,1,0],"isCompleted":true})");
  const auto back = ReadCocktailUserData(document, 3);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->cocktailProgress, data.cocktailProgress);
  EXPECT_EQ(back->cocktailFill, data.cocktailFill);
  EXPECT_EQ(back->currentCocktail, 2);
}

TEST(CocktailPour, PoursWhatTheCocktailNeedsOrAllThePlayerHas) {
  struct Case {
    int progress, needed, tools;
    int poured, target;
    bool full;
    GlassStage stage;
  };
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
    EXPECT_EQ(GlassStageFor(static_cast<float>(pour.target) / static_cast<float>(c.needed)), c.stage);
  }
}

TEST(CocktailPour, AFullCocktailPaysOnceAndHandsOnUntilTheRoundAwaitsItsCollect) {
  const CocktailRound round = Round(10, 20, 30);
  CocktailUserData data{.tool = 100, .cocktailProgress = {4, 0, 0}};

  EXPECT_EQ(ApplyPour(data, round, PlanPour(4, 10, data.tool)), (CocktailPay{150, 2}));
  EXPECT_EQ(data.tool, 94);
  EXPECT_EQ(data.currentCocktail, 1);
  EXPECT_EQ(data.cocktailFill, (std::vector<int>{1, 0, 0}));

  EXPECT_EQ(ApplyPour(data, round, PlanPour(0, 20, 5)), CocktailPay{});
  EXPECT_EQ(data.cocktailProgress, (std::vector<int>{10, 5, 0}));
  EXPECT_EQ(data.currentCocktail, 1);
  EXPECT_EQ(ApplyPour(data, round, PlanPour(5, 20, data.tool)), (CocktailPay{200, 3}));
  EXPECT_FALSE(data.RoundAwaitsCollect());

  EXPECT_EQ(ApplyPour(data, round, PlanPour(0, 30, data.tool)), (CocktailPay{300, 5}));
  EXPECT_EQ(data.tool, 100 - 6 - 5 - 15 - 30);
  EXPECT_TRUE(data.RoundAwaitsCollect());
  // The round stands until its collect, so that a save made now cannot lose the round's rewards.
  EXPECT_EQ(data.currentRound, 0);
  EXPECT_EQ(data.currentCocktail, 2);
}

TEST(CocktailCollect, PaysTheRoundsCoinsAndFlowersAndTheFinalRewardsAfterTheLast) {
  const CocktailRound round = Round(10, 20, 30);
  const std::vector<CocktailPrize> finals = {{"Coins", 5000}, {"Flowers", 50}};
  CocktailUserData data{
      .currentRound = 1, .currentCocktail = 2, .cocktailProgress = {10, 20, 30}, .cocktailFill = {1, 1, 1}};

  CocktailCollect collect = CollectRound(data, round, finals, /*roundCount=*/3);
  EXPECT_EQ(collect.pay, (CocktailPay{520, 10}));
  EXPECT_EQ(collect.roundsDone, 2);
  EXPECT_FALSE(collect.eventCompleted);
  EXPECT_EQ(data.currentRound, 2);
  EXPECT_EQ(data.currentCocktail, 0);
  EXPECT_EQ(data.cocktailProgress, (std::vector<int>{0, 0, 0}));
  EXPECT_FALSE(data.RoundAwaitsCollect());

  data.cocktailFill = {1, 1, 1};
  collect = CollectRound(data, round, finals, 3);
  EXPECT_EQ(collect.pay, (CocktailPay{5520, 60}));
  EXPECT_EQ(collect.roundsDone, 3);
  EXPECT_TRUE(collect.eventCompleted);
  EXPECT_TRUE(data.isCompleted);
  EXPECT_EQ(data.currentRound, 0);

  // A completed event replays, paying only its cocktails.
  data.cocktailFill = {1, 1, 1};
  collect = CollectRound(data, round, finals, 3);
  EXPECT_EQ(collect.pay, CocktailPay{});
  EXPECT_FALSE(collect.eventCompleted);
  EXPECT_EQ(data.currentRound, 1);
}

TEST(CocktailCollect, ALoneRoundWithShortFinalRewardsPaysWhatIsThere) {
  CocktailUserData data{.cocktailFill = {1, 1, 1}};
  const CocktailCollect collect = CollectRound(data, {}, {{"Coins", 700}}, 1);
  EXPECT_EQ(collect.pay, (CocktailPay{700, 0}));
  EXPECT_TRUE(data.isCompleted);
  EXPECT_EQ(data.currentRound, 0);
}

}  // namespace
