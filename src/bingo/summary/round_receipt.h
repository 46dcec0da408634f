#pragma once

#include "bingo/powerups/powerup_types.h"
#include "bingo/summary/payout.h"

/// One grant of experience, as the level bar retells it.
struct ExperienceGrant {
  /// Where the player stood before it.
  int level = 0, xp = 0, levelMaxXP = 0;
  int amount = 0;
  bool leveledUp = false;

  /// What spills over into the next level; 0 or less when nothing does.
  int Surplus() const { return xp + amount - levelMaxXP; }
};

/// What a round has been paid, for the summary to show.
struct RoundReceipt {
  bool playerLeveledUp() const { return bingoGrant.leveledUp || daubGrant.leveledUp; }

  SessionRewards tally;
  int bingos = 0;
  /// The opened gift boxes in order, their sum, and the kinds of the power-ups that came out of them.
  std::vector<GiftboxContent> curGiftboxContent;
  GiftboxContent totalGiftboxReward;
  std::vector<PowerUpTypes> giftPowerups;
  Payout paid;
  ExperienceGrant bingoGrant, daubGrant;
};

/// Opens that many gift boxes of the current room. `firstOfRound` lets them hold the round's one card pack.
std::vector<GiftboxContent> OpenGiftboxes(int count, bool firstOfRound);
/// Credits the round, with the gift boxes already opened for it, to the player.
RoundReceipt PayRound(const SessionRewards& tally, int bingos, std::vector<GiftboxContent> giftboxes);
/// Credits the double-payout video, and tells what it added.
Payout PayRoundAgain(const RoundReceipt& receipt);
