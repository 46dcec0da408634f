#pragma once

/// The tally of everything that a round will pay.
struct SessionRewards {
  int DaubXP = 0;
  int BingoXP = 0;
  int BingoCoins = 0;
  /// Coins picked up on the cards.
  int Coins = 0;
  int Flowers = 0;
  int Giftboxes = 0;
  int MissionItems = 0;
  int HOGObjectsCount = 0;
  int EventItems = 0;
  /// Both multipliers are 0 while there is none.
  int DaubXPMultiplier = 0;
  int PayoutMultiplier = 0;
  int SuperCharger = 0;

  bool operator==(const SessionRewards&) const = default;
};

/// Which part of the tally has grown.
enum class SessionRewardTypes {
  DaubXP,
  BingoXP,
  Coins,
  Flowers,
  GiftBox,
  HOGObject,
  Powerups,
  Missions,
  EventItems
};
