/*
 * Applies the server's shop settings to the coin and flower packs and credits a pack once it is
 * bought. Both currencies share one list, coins at 0 to 4 and flowers at 5 to 9, so the list's
 * order decides which amounts a pack receives. Grant weighs the purchase's response against the
 * pack's own value, while GrantUnpaid uses that value alone.
 */
#include "store/purchases/currency_packs.h"

#include "backend/results.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu.h"
#include "player/wallet/currency_manager.h"
#include "store/purchases/bought_currency.h"
#include "store/purchases/iap_manager.h"
#include "store/purchases/store_products.h"

namespace {

const engine::Registration<CurrencyPacks> kRegistration("CurrencyPacks");

constexpr int kPacksPerCurrency = 5;

// A missing or out-of-range slot leaves the tag under its present parent.
void MoveTag(engine::Node& tag, const engine::Fields<engine::Node>& slots, std::optional<int> slot) {
  if (slot && *slot >= 0 && *slot < slots.Count()) tag.SetParent(*slots[*slot], false);
}

}  // namespace

CurrencyPacks::CurrencyPacks() : products(this, "products") {}

engine::Ref<IAPProduct> CurrencyPacks::Find(const std::string& productId) const {
  for (const Ref<IAPProduct>& pack : products) {
    if (*pack->ProductID == productId) return pack;
  }
  return nullptr;
}

void CurrencyPacks::ApplySettings(const Networking::NetworkData& shopData) {
  ApplyAmounts(shopData, "coin", 0);
  ApplyAmounts(shopData, "flower", kPacksPerCurrency);
  MoveTag(*coinBestValueTag, coinTagSlots, shopData.GetInt("coinBestValuePack"));
  MoveTag(*coinMostPopularTag, coinTagSlots, shopData.GetInt("coinMostPopularPack"));
  MoveTag(*flowerBestValueTag, flowerTagSlots, shopData.GetInt("flowerBestValuePack"));
  MoveTag(*flowerMostPopularTag, flowerTagSlots, shopData.GetInt("flowerMostPopularPack"));
  // Runs even when no amounts came, so the packs then show the values they already hold.
  for (const Ref<IAPProduct>& pack : products) pack->ValueTXT->SetNumber(*pack->Value);
}

void CurrencyPacks::ApplyAmounts(const Networking::NetworkData& shopData, const std::string& currency,
                                 int firstPack) {
  const std::vector<int> amounts = shopData.Ints(currency + "PacksAmount");
  const std::vector<std::string> extras = shopData.Strings(currency + "PacksExtra");
  // Three amounts change the first three packs of the currency and leave the other two alone.
  // Extras may be fewer still; a pack without one keeps its text.
  for (int i = 0; i < kPacksPerCurrency && i < std::ssize(amounts); ++i) {
    IAPProduct& pack = *products[firstPack + i];
    pack.Value = amounts[i];
    if (pack.ExtraValueTXT && i < std::ssize(extras)) pack.ExtraValueTXT->SetText(extras[i]);
  }
}

void CurrencyPacks::Grant(const IAPProduct& pack, const Networking::IPurchasedResponse& response,
                          const std::string& title) {
  const int granted = response.Coins > 0 ? response.Coins : response.Flowers;
  // With items listed, the response's figure is what gets credited and shown; without them the
  // pack's value stands in for it.
  const int amount = response.Items.empty() ? *pack.Value : granted;
  const bool isCoins = pack.CurrencyID == IAPProduct::kCoins;
  GrantBought({.coins = isCoins ? amount : 0,
               .flowers = pack.CurrencyID == IAPProduct::kFlowers ? amount : 0,
               .reason = isCoins ? Reason::BuyingCoins : Reason::BuyingFlowers,
               .itemId = title,
               .startPoint = successfulPUPIcon->GetNode()},
              response);
  successfulPUPAmountTXT->SetNumber(amount);
  successfulPUPIcon->SetPicture(pack.ProductVisual->GetPicture());
  IAPManager::Instance->ShowOutcome(*purchaseSuccessfulPUP);
}

void CurrencyPacks::GrantUnpaid(const IAPProduct& pack) {
  CurrencyManager& wallet = *CurrencyManager::Instance;
  if (pack.CurrencyID == IAPProduct::kCoins) wallet.AddCoins(pack.Value, {});
  if (pack.CurrencyID == IAPProduct::kFlowers) wallet.AddFlowers(pack.Value, {});
  successfulPUPAmountTXT->SetNumber(*pack.Value);
}
