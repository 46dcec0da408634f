#include <gtest/gtest.h>

#include "backend/documents/network_data.h"
#include "bingo/selection/round_price.h"
#include "bingo/selection/special_round_price.h"
#include "multiplayer/matchmaking_params.h"

TEST(SpecialRoomRules, PriceRewardsAndCardCap) {
  struct Case {
    RoundChoice choice;
    int cardCost, price;
  };
  for (const Case& c : {Case{{3, 2, true, 0}, 100, 500}, Case{{3, 2, true, 1}, 100, 400},
                        Case{{1, 1, false, 0}, 100, 100}, Case{{4, 4, false, 0}, 50, 500}}) {
    EXPECT_EQ(SpecialRoundPrice(c.choice, c.cardCost), c.price)
        << c.choice.cardsCount << " " << c.choice.betLevel;
  }
  // What a bingo is shown to pay is what the payout pays: the card's cost and 20 a bet level above the first.
  EXPECT_EQ(SpecialCoinsPerBingo(100, 1), 100);
  EXPECT_EQ(SpecialCoinsPerBingo(100, 3), 140);
  EXPECT_EQ(SpecialDealableCards(1, 4, 4), 1);
  EXPECT_EQ(SpecialDealableCards(12, 4, 8), 4);
  EXPECT_EQ(SpecialDealableCards(12, 16, 4), 4);
  // The screen opens on two cards, more than a room of one allows, but never more than it can deal.
  EXPECT_EQ(SpecialOpeningCards(4, 8), 2);
  EXPECT_EQ(SpecialOpeningCards(1, 8), 1);
  EXPECT_EQ(SpecialOpeningCards(4, 1), 1);
}

TEST(SpecialRoomRules, ParameterSetsAreReadInOrderUpToTheFirstIncompleteOne) {
  const Networking::NetworkRequestData settings(R"({"matchMakingParams":[
    {"minUserCount":1,"maxUserCount":4,"queueTime":2.5,"stringProperties":[{"key":"mode","value":"a"},{"key":"roomID","value":"x"}]},
    {"minUserCount":2,"maxUserCount":2,"queueTime":10,"stringProperties":[]},
    {"minUserCount":2,"maxUserCount":2,"stringProperties":[]},
    {"minUserCount":3,"maxUserCount":3,"queueTime":10,"stringProperties":[]}]})");
  const auto sets = ReadMatchmakingParams(settings);
  ASSERT_EQ(sets.size(), 2U);
  EXPECT_EQ(sets[0].minUserCount, 1);
  EXPECT_EQ(sets[0].maxUserCount, 4);
  EXPECT_FLOAT_EQ(sets[0].queueTime, 2.5F);
  EXPECT_EQ(sets[0].query, "*");
  EXPECT_EQ(sets[0].stringProperties.at("mode"), "a");
  EXPECT_EQ(sets[0].stringProperties.at("roomID"), "x");
  EXPECT_EQ(sets[1].stringProperties.size(), 1U);
  EXPECT_EQ(sets[1].stringProperties.at("roomID"), "");
  EXPECT_FALSE(sets[1].numericProperties);
  EXPECT_TRUE(ReadMatchmakingParams(Networking::NetworkRequestData("{}")).empty());
}
