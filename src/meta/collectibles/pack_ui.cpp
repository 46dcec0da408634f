/*
 * Fills one pack tile: price and currency from its settings, and the open or buy button from the
 * number of packs the manager reports as owned.
 */
#include "meta/collectibles/pack_ui.h"

#include "engine/loading/registration.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/collectibles/collectibles_manager.h"
#include "meta/rewards/rewards_info.h"
#include "shell/localization/localization_manager.h"

namespace {

const engine::Registration<PackUI> kRegistration("PackUI");

constexpr float kHoldSeconds = 1;

}  // namespace

void PackUI::InitializePackVisuals() {
  PackPriceTXT->SetNumber(PackPricing.Price);
  packCurrencyIMG->SetPicture(RewardsInfo::Instance->GetCurrencySprite(PackPricing.CurrencyType));
}

// Exactly one of the two buttons is active. Owning 3 puts a 3 after the translated "OPEN x"; at
// zero the old text stays, and the buy button takes over.
void PackUI::UpdatePackUI(int packIndex) {
  const int owned = CollectiblesManager::Instance->GetPackCount(packIndex);
  if (owned > 0) PackAvaliableAmountTXT->SetText(Translate("OPEN x") + std::to_string(owned));
  OpenPackButton->SetActive(owned > 0);
  BuyPackButton->SetActive(owned <= 0);
}

void PackUI::ButtonInteractable() {
  // A timer, unlike a sequence, goes on while the packs window is hidden.
  OpenPackButton->SetInteractable(false);
  holding = Invoke(kHoldSeconds, [this] { OpenPackButton->SetInteractable(true); });
}
