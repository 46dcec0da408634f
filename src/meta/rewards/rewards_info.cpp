/*
 * Picks icons for rewards and currencies: the name overload handles its two special names first,
 * then parses the rest into a kind and passes it to the kind overload.
 */
#include "meta/rewards/rewards_info.h"

#include <array>

#include "engine/loading/registration.h"

const engine::Registration<RewardsInfo> kRegistration("RewardsInfo");

CurrencyType RewardsInfo::GetCurrencyType(std::string_view currencyName) {
  return currencyName == "Coins" ? CurrencyType::Coins : CurrencyType::Flowers;
}

engine::Picture RewardsInfo::GetRewardSprite(std::string_view rewardName) const {
  if (rewardName == "Coins") return *CoinBonus;
  if (rewardName == "standardCardPack") return *StandardCardPack;
  return GetRewardSprite(GetRewardType(rewardName));
}

engine::Picture RewardsInfo::GetRewardSprite(RewardType type) const {
  // The order must follow RewardType, whose value is the index: DoubleDaub is 7 and finds the
  // eighth entry. None is 12, equal to the size, and yields the empty picture.
  const std::array icons = {&Coins,   &Flowers,    &Powerups, &AutoDaubRounds, &SingleDaub,   &CoinBonus,
                            &Giftbox, &DoubleDaub, &DoubleXP, &DoublePayout,   &InstantBingo, &TripleDaub};
  const auto index = static_cast<size_t>(type);
  return index < icons.size() ? **icons[index] : engine::Picture();
}

engine::Picture RewardsInfo::GetCurrencySprite(CurrencyType type) const {
  if (type == CurrencyType::Coins) return *CoinsCurrencySprite;
  return type == CurrencyType::Flowers ? *FlowersCurrencySprite : engine::Picture();
}
