#include "store/purchases/bought_currency.h"

#include "backend/results.h"
#include "player/wallet/currency_manager.h"

void GrantBought(const BoughtCurrency& bought, const Networking::IPurchasedResponse& response) {
  const auto& [coins, flowers, reason, itemId, from] = bought;
  const Flight flight{from, kPurchaseFlightDelay};
  const Source source{.reason = reason, .place = Place::purchase, .itemId = itemId};
  CurrencyManager& wallet = *CurrencyManager::Instance;
  if (response.Items.empty()) {
    if (coins > 0) wallet.AddCoinsWithAnimation(coins, flight, source);
    if (flowers > 0) wallet.AddFlowersWithAnimation(flowers, flight, source);
  } else {
    if (coins > 0) wallet.AddCoinsWithAnimationBought(coins, flight, source);
    if (flowers > 0) wallet.AddFlowersWithAnimationBought(flowers, flight, source);
  }
}
