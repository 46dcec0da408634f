#pragma once

#include <vector>

#include "bingo/loot/giftbox.h"
#include "bingo/round/session_rewards.h"

/// What a finished round is worth.
struct Payout {
  int coins = 0, flowers = 0;
  int bingoXP = 0, daubXP = 0;
  int hiddenObjects = 0, powerups = 0, cardPacks = 0;

  bool operator==(const Payout&) const = default;
};

/// Everything in the boxes, added up.
GiftboxContent SumOf(const std::vector<GiftboxContent>& giftboxes);

/// Double payout multiplies the bingo coins and all flowers, but not the coins from loot and gift boxes.
Payout RoundPayout(const SessionRewards& tally, const GiftboxContent& giftboxes);
/// What the double-payout video adds: the round's coins and flowers once more, without a multiplier.
Payout VideoPayout(SessionRewards tally, const GiftboxContent& giftboxes);

/// How many of the objects `won` a room still has space for.
int HiddenObjectsToStore(int won, int stored, int roomTotal);
