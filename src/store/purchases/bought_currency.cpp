/*
 * Turns the positive amounts of a validated purchase into one PayRewards call that also carries
 * its source and flight.
 */
#include "store/purchases/bought_currency.h"

#include <vector>

#include "backend/results.h"
#include "meta/rewards/reward_grants.h"

void GrantBought(const BoughtCurrency& bought, const Networking::IPurchasedResponse& response) {
  const auto& [coins, flowers, reason, itemId, from] = bought;
  std::vector<Reward> rewards;
  // Zero amounts add no entry, so a coin pack, whose flowers are 0, pays a single reward.
  if (coins > 0) rewards.push_back({"Coins", coins});
  if (flowers > 0) rewards.push_back({"Flowers", flowers});
  PayRewards(rewards, {.source = {.reason = reason, .place = Place::purchase, .itemId = itemId},
                       .flight = Flight{from, kPurchaseFlightDelay},
                       .backing = response.Items.empty() ? Backing::Mirror : Backing::Granted});
}
