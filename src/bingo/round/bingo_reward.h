#pragma once

/// What one of the player's bingos adds to the tally.
struct BingoReward {
  int coins = 0, xp = 0, flowers = 0;

  bool operator==(const BingoReward&) const = default;
};

/// In an ordinary room. `place` counts the room's earlier bingos, and the first three places pay more.
BingoReward OrdinaryBingoReward(int place, int cardCost, int betLevel, int playerCards);
BingoReward SpecialBingoReward(int cardCost, int betLevel);
