/*
 * Works out what a round is worth, without any state of its own. SumOf folds the opened boxes into
 * one, RoundPayout joins that sum with the tally, and VideoPayout runs the same formula with the
 * payout multiplier switched off.
 */
#include "bingo/summary/payout.h"

#include <algorithm>

namespace {

// A multiplier of 0 means that none is active, so it counts as 1 and does not wipe out the reward.
int Factor(int multiplier) { return multiplier != 0 ? multiplier : 1; }

}  // namespace

GiftboxContent SumOf(const std::vector<GiftboxContent>& giftboxes) {
  GiftboxContent sum;
  for (const GiftboxContent& box : giftboxes) {
    sum.coins += box.coins;
    sum.flowers += box.flowers;
    sum.powerups += box.powerups;
    sum.hogObjcets += box.hogObjcets;
    sum.cardPacks += box.cardPacks;
  }
  return sum;
}

Payout RoundPayout(const SessionRewards& tally, const GiftboxContent& giftboxes) {
  const int payoutFactor = Factor(tally.PayoutMultiplier);
  // With 10 Coins, 20 BingoCoins, 5 box coins and a multiplier of 2 this gives 10 + 40 + 5 = 55
  // coins.
  return {.coins = tally.Coins + payoutFactor * tally.BingoCoins + giftboxes.coins,
          .flowers = payoutFactor * (tally.Flowers + giftboxes.flowers),
          .bingoXP = tally.BingoXP,
          .daubXP = tally.DaubXP * Factor(tally.DaubXPMultiplier),
          .hiddenObjects = tally.HOGObjectsCount + giftboxes.hogObjcets,
          .powerups = giftboxes.powerups,
          .cardPacks = giftboxes.cardPacks};
}

Payout VideoPayout(SessionRewards tally, const GiftboxContent& giftboxes) {
  // The tally is a copy, so the caller's multiplier stays. The round of 55 coins above adds 35
  // here.
  tally.PayoutMultiplier = 0;
  const Payout round = RoundPayout(tally, giftboxes);
  return {.coins = round.coins, .flowers = round.flowers};
}

int HiddenObjectsToStore(int won, int stored, int roomTotal) {
  // With 8 of 10 stored, 5 won gives 2. The inner max keeps the upper bound from falling below 0,
  // for which clamp is undefined.
  return std::clamp(won, 0, std::max(roomTotal - stored, 0));
}
