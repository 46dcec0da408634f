#include "events/shared/held_rewards.h"

#include <utility>

#include "bingo/powerups/powerup_storage.h"
#include "player/wallet/currency_manager.h"

void HoldRewards::Bank(const std::string& rewardType, int amount) {
  if (rewardType == "Flowers") {
    flowers += amount;
  } else if (rewardType == "Coin") {
    coins += amount;
  } else if (rewardType != "Key") {
    powerups[rewardType] += amount;
  }
}

void GrantHoldRewards(HoldRewards& rewards, Reason reason) {
  // Emptied first, so that whatever a grant raises cannot grant the same rewards again.
  const HoldRewards granted = std::exchange(rewards, {});
  const Source source{.reason = reason};
  if (!granted.powerups.empty()) {
    PowerupCounts counts(granted.powerups.begin(), granted.powerups.end());
    PowerupStorage::Instance->AddPowerups(counts, source);
  }
  if (granted.flowers > 0) CurrencyManager::Instance->AddFlowers(granted.flowers, source);
  if (granted.coins > 0) CurrencyManager::Instance->AddCoins(granted.coins, source);
}
