#include "events/shared/held_rewards.h"

#include <utility>
#include <vector>

#include "meta/rewards/reward_grants.h"

void HoldRewards::Bank(const std::string& rewardType, int amount) {
  switch (PayoutOf(rewardType).value_or(Payout::Powerup)) {
    case Payout::Nothing:
      break;
    case Payout::Coins:
      coins += amount;
      break;
    case Payout::Flowers:
      flowers += amount;
      break;
    default:
      // Held by its name, which the grant refuses when no reward has it.
      powerups[rewardType] += amount;
      break;
  }
}

void GrantHoldRewards(HoldRewards& rewards, Reason reason) {
  // Emptied first, so that whatever a grant raises cannot grant the same rewards again.
  const HoldRewards granted = std::exchange(rewards, {});
  std::vector<Reward> paid;
  for (const auto& [kind, amount] : granted.powerups) paid.push_back({kind, amount});
  if (granted.flowers > 0) paid.push_back({"Flowers", granted.flowers});
  if (granted.coins > 0) paid.push_back({"Coins", granted.coins});
  PayRewards(paid, {.source = {.reason = reason}});
}
