/*
 * Fills one bundle's card from values that its caller has already read and checked. Initialize
 * keeps the amounts and ids for the purchase code and then draws each part; the price comes from
 * the store, by product id. The price can be drawn again later, and the discount is redrawn when
 * the language changes.
 */
#include "store/bundles/bundle.h"

#include <fmt/core.h>

#include "bingo/powerups/powerup_storage.h"
#include "engine/loading/registration.h"
#include "shell/localization/localization_manager.h"
#include "store/purchases/iap_manager.h"

namespace {

const engine::Registration<Bundle> kRegistration("Bundle");

/// The text's parent holds its icon or badge too.
void ShowAmount(ui::Text& text, int amount, const std::string& suffix = {}) {
  if (amount > 0)
    text.SetText(fmt::format("{}{}", amount, suffix));
  else
    text.GetNode().Parent()->SetActive(false);
}

}  // namespace

void Bundle::Start() {
  LocalizationManager::Instance->OnLanguageChanged.Subscribe(this, [this] {
    // Before Initialize the percentage is 0, and drawing it then would hide the badge.
    if (percentageOff > 0) ShowDiscount();
  });
}

void Bundle::Initialize(int coins, int flowers, const PowerupCounts& powerups, int offPercentage,
                        const std::string& productID, const std::string& id, const std::string& bundleName) {
  Coins = coins;
  Flowers = flowers;
  Powerups = powerups;
  ProductID = productID;
  ID = id;
  percentageOff = offPercentage;
  ShowAmount(*CoinsTXT, coins);
  ShowAmount(*FlowersTXT, flowers);
  ShowDiscount();
  BundleNameTXT->SetLabel(bundleName);
  ShowPrice();
  ShowPowerups();
}

void Bundle::ShowPrice() { IAPManager::Instance->ShowPrice(*PriceTXT, ProductID); }

void Bundle::ShowDiscount() { ShowAmount(*PercentageOffTXT, percentageOff, Translate("% OFF")); }

void Bundle::ShowPowerups() {
  int used = 0;
  for (const auto& [id, amount] : Powerups) {
    const PowerUp* powerup = PowerupStorage::Instance->GetSpecificPowerupFromVault(id);
    // A skipped power-up takes no slot: amounts 2, 0 and 1 of known kinds fill slots 0 and 1, and
    // the loop below hides the rest.
    if (amount <= 0 || !powerup || used == powerupIcons.Count()) continue;
    powerupAmounts[used]->SetText(fmt::format("{}x", amount));
    powerupIcons[used++]->SetPicture(powerup->Icon);
  }
  for (int slot = 0; slot < powerupIcons.Count(); ++slot) powerupIcons[slot]->SetActive(slot < used);
}
