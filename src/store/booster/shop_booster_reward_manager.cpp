/*
 * Picks a title and shows the confirming popup when the booster manager raises OnPushRewardPOP. A
 * free booster's id is first turned into its position in a fixed list; a paid one brings its
 * index.
 */
#include "store/booster/shop_booster_reward_manager.h"

#include <algorithm>
#include <array>

#include "engine/loading/registration.h"
#include "store/booster/shop_booster_manager.h"

namespace {

const engine::Registration<ShopBoosterRewardManager> kRegistration("ShopBoosterRewardManager");

constexpr std::array kFreeBoosterIds = {"auto_hint_free_30m", "auto_hint_free_6h", "auto_hint_free_20h"};

std::string TextAt(const std::vector<std::string>& texts, size_t index, const char* fallback) {
  // A negative int arrives here as a huge index, and so gets the fallback.
  return index < texts.size() ? texts[index] : fallback;
}

}  // namespace

void ShopBoosterRewardManager::Start() {
  ShopBoosterManager::Instance->OnPushRewardPOP.Subscribe(this, &ShopBoosterRewardManager::ShowReward);
}

void ShopBoosterRewardManager::ShowReward(int productIndex, const std::string& freeBoosterID) {
  if (freeBoosterID.empty()) {
    rewardTXT->SetLabel(TextAt(rewardTextes, productIndex, "Riza Ridoz"));
  } else if (!freeProductTextes->empty()) {
    // "auto_hint_free_6h" gives 1; an unlisted id gives 3, the list's length.
    const size_t index = std::ranges::find(kFreeBoosterIds, freeBoosterID) - kFreeBoosterIds.begin();
    rewardTXT->SetLabel(TextAt(freeProductTextes, index, "Free Riza Ridoz"));
  }
  popup->Show();
}
