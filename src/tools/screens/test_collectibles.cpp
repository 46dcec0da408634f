/*
 * Keeps a running tally of card packs and their cost. A press names a pack by a counter from 1;
 * the album is asked for the price at the index one lower, the tally is updated, and the labels
 * are redrawn from it.
 */
#include "tools/screens/test_collectibles.h"

#include "engine/loading/registration.h"
#include "meta/collectibles/collectibles_manager.h"
#if __has_include("meta/collectibles/pack_ui.h")
#include "meta/collectibles/pack_ui.h"
#endif

namespace tools {

void PackSpending::Count(int counter, const std::optional<InGamePrice>& price) {
  if (counter < 1 || counter > static_cast<int>(packs.size())) return;
  ++packs[static_cast<size_t>(counter - 1)];
  // The pack is already counted here, so one without a price still raises its number but adds no
  // cost.
  if (!price) return;
  (price->CurrencyType == CurrencyType::Coins ? coinsSpent : flowersSpent) += price->Price;
}

}  // namespace tools

namespace {

const engine::Registration<TestCollectibles> kRegistration("TestCollectibles",
                                                           {{"UpdateCounter",
                                                             &TestCollectibles::UpdateCounter}});

/// The album tells its packs' prices once it has them.
template <class Album>
std::optional<InGamePrice> AlbumPrice(Album* album, int packIndex) {
  // Checked at compile time, so the template still builds with an album type that lacks these
  // prices and then gives none.
  if constexpr (requires { album->GetPackSettings(packIndex)->PackPricing; }) {
    if (album) {
      if (const auto* pack = album->GetPackSettings(packIndex)) return pack->PackPricing;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<InGamePrice> TestCollectibles::PriceOf(int packIndex) {
  return AlbumPrice(CollectiblesManager::Instance ? &*CollectiblesManager::Instance : nullptr, packIndex);
}

void TestCollectibles::UpdateCounter(int counter) {
  spending.Count(counter, PriceOf(counter - 1));
  const Field<ui::Text>* labels[] = {&commonCountTXT, &rareCountTXT, &epicCountTXT};
  // Counter 0, which Start sends, redraws only the two totals.
  if (counter >= 1 && counter <= 3)
    (*labels[counter - 1])->SetNumber(spending.packs[static_cast<size_t>(counter - 1)]);
  flowersSpentTXT->SetNumber(spending.flowersSpent);
  coinsSpentTXT->SetNumber(spending.coinsSpent);
}
