#pragma once

#include <string_view>

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"
#include "meta/rewards/reward_types.h"

/// Turns reward and currency names into kinds and icons. What it does not know has an empty picture.
class RewardsInfo final : public engine::Component {
 public:
  static inline engine::Ref<RewardsInfo> Instance;

  static RewardType GetRewardType(std::string_view rewardName) { return ParseRewardType(rewardName); }
  /// Anything but exactly "Coins" is flowers.
  static CurrencyType GetCurrencyType(std::string_view currencyName);

  /// Also knows "standardCardPack", and shows "Coins" with the large coin-bonus icon.
  engine::Picture GetRewardSprite(std::string_view rewardName) const;
  engine::Picture GetRewardSprite(RewardType type) const;
  /// The small icon for prices.
  engine::Picture GetCurrencySprite(CurrencyType type) const;

 private:
  using Icon = Setting<engine::Picture>;

  void Awake() override { Instance = this; }

  Icon Coins{this, "Coins"};
  Icon Flowers{this, "Flowers"};
  Icon Powerups{this, "Powerups"};
  Icon AutoDaubRounds{this, "AutoDaubRounds"};
  Icon SingleDaub{this, "SingleDaub"};
  Icon CoinBonus{this, "CoinBonus"};
  Icon Giftbox{this, "Giftbox"};
  Icon DoubleDaub{this, "DoubleDaub"};
  Icon DoubleXP{this, "DoubleXP"};
  Icon DoublePayout{this, "DoublePayout"};
  Icon InstantBingo{this, "InstantBingo"};
  Icon TripleDaub{this, "TripleDaub"};
  Icon StandardCardPack{this, "StandardCardPack"};
  Icon CoinsCurrencySprite{this, "CoinsCurrencySprite"};
  Icon FlowersCurrencySprite{this, "FlowersCurrencySprite"};
};
