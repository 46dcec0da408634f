/*
 * Turns a message's currencies and item names into pictures with amounts, and clears away the
 * nodes cloned to show them. `RewardsInfo::Instance` must be set before there is an icon to build.
 */
#include "meta/inbox/reward_icons.h"

#include "meta/rewards/rewards_info.h"

std::vector<RewardIcon> CurrencyIcons(const InboxData::Currencies& currencies) {
  std::vector<RewardIcon> icons;
  if (currencies.coins != 0) {
    icons.push_back({RewardsInfo::Instance->GetCurrencySprite(CurrencyType::Coins), currencies.coins});
  }
  if (currencies.flowers != 0) {
    icons.push_back({RewardsInfo::Instance->GetCurrencySprite(CurrencyType::Flowers), currencies.flowers});
  }
  return icons;
}

std::vector<RewardIcon> ItemIcons(const std::vector<std::string>& items) {
  std::vector<RewardIcon> icons;
  for (const auto& [name, count] : CountNames(items)) {
    const RewardType type = RewardsInfo::GetRewardType(name);
    if (type != RewardType::None) icons.push_back({RewardsInfo::Instance->GetRewardSprite(type), count});
  }
  return icons;
}

void DestroyCopies(std::vector<engine::Ref<engine::Node>>& copies) {
  for (const engine::Ref<engine::Node>& copy : copies) {
    // Empty references are skipped, and the list ends up empty, so a second call does nothing.
    if (!copy) continue;
    copy->SetActive(false);
    copy->Destroy();
  }
  copies.clear();
}
