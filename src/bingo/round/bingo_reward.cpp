/*
 * Works out the reward for one bingo from its arguments alone, keeping no state between calls.
 */
#include "bingo/round/bingo_reward.h"

#include <algorithm>
#include <array>

namespace {

struct Prize {
  int coins, xpPerCardCost;
};

/// By place; the last one also serves every later place.
constexpr std::array<Prize, 4> kPrizes{{{200, 40}, {150, 30}, {100, 20}, {20, 15}}};
constexpr int kSpecialCoinsPerBetLevel = 20;
constexpr int kSpecialXpPerCardCost = 15;

}  // namespace

BingoReward OrdinaryBingoReward(int place, int cardCost, int betLevel, int playerCards) {
  // Place 7 is clamped to the last entry: 20 coins and, at a card cost of 10, 150 experience.
  const Prize prize = kPrizes.at(std::clamp<int>(place, 0, kPrizes.size() - 1));
  // At card cost 4 and bet level 3, one card earns 8 flowers and several cards earn 6.
  const int flowersPerBetLevel = playerCards == 1 ? 2 : 1;
  return {.coins = prize.coins,
          .xp = cardCost * prize.xpPerCardCost,
          .flowers = cardCost + (betLevel - 1) * flowersPerBetLevel};
}

BingoReward SpecialBingoReward(int cardCost, int betLevel) {
  return {.coins = cardCost + (betLevel - 1) * kSpecialCoinsPerBetLevel,
          .xp = cardCost * kSpecialXpPerCardCost};
}
