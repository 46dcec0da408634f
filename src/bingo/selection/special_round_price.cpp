/*
 * Prices the special room's rounds and limits how many cards it deals, as plain arithmetic without
 * state.
 */
#include "bingo/selection/special_round_price.h"

#include <algorithm>
#include "bingo/round/bingo_reward.h"
#include "bingo/selection/round_price.h"

namespace {

constexpr int kCoinsPerBetLevel = 100;
constexpr int kOpeningCards = 2;

}  // namespace

int SpecialRoundPrice(const RoundChoice& choice, int cardCost) {
  // Three cards at 50 coins on bet level 2 cost 150 + 100 = 250, or 300 with a paid auto-daub.
  int price = choice.cardsCount * cardCost + (choice.betLevel - 1) * kCoinsPerBetLevel;
  if (choice.autoDaub && choice.freeAutoDaubs <= 0) price += cardCost;
  return price;
}

int SpecialCoinsPerBingo(int cardCost, int betLevel) { return SpecialBingoReward(cardCost, betLevel).coins; }

int SpecialDealableCards(int roomMaxCards, int poolSize, int layouts) {
  // An empty pool or no layouts still gives one card.
  return std::max(1, std::min({roomMaxCards, poolSize, layouts}));
}

int SpecialOpeningCards(int poolSize, int layouts) {
  return SpecialDealableCards(kOpeningCards, poolSize, layouts);
}
