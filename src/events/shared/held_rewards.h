#pragma once

#include <map>
#include <string>

#include "shell/analytics/source.h"

/// Rewards won in an event scene and not granted yet.
struct HoldRewards {
  /// Power-up name to count, and so for every other kind but coins and flowers.
  std::map<std::string, int> powerups;
  int flowers = 0;
  int coins = 0;

  bool Empty() const { return powerups.empty() && flowers <= 0 && coins <= 0; }
  /// Adds one reward by its id, such as "Flowers", "Coin", "Key" (which is spent where it is found) or a
  /// power-up's name.
  void Bank(const std::string& rewardType, int amount);
};

/// Grants the held rewards in one frame, power-ups first, then flowers, then coins, with `reason` (the
/// clicker's or the cocktail's), and empties them so that a second call grants nothing.
void GrantHoldRewards(HoldRewards& rewards, Reason reason);
