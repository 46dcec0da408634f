#include "store/purchases/bought_currency.h"

#include "backend/results.h"
#include "player/wallet/currency_manager.h"

void GrantBought(const BoughtCurrency& bought, const Networking::IPurchasedResponse& response) {
  constexpr auto kType = GA_ResourceEventItemType::purchase;
  constexpr float kDelay = kPurchaseFlightDelay;
  const auto& [coins, flowers, reason, itemId, from] = bought;
  CurrencyManager& wallet = *CurrencyManager::Instance;
  if (response.Items.empty()) {
    if (coins > 0) wallet.AddCoinsWithAnimation(coins, from, kDelay, reason, 0, false, kType, itemId);
    if (flowers > 0) wallet.AddFlowersWithAnimation(flowers, from, kDelay, reason, 0, false, kType, itemId);
  } else {
    if (coins > 0) wallet.AddCoinsWithAnimationBought(coins, from, kDelay, reason, 0, kType, itemId);
    if (flowers > 0) wallet.AddFlowersWithAnimationBought(flowers, from, kDelay, reason, 0, kType, itemId);
  }
}
