#pragma once

#include <string>
#include <string_view>

/// The kinds of reward. Their names are the reward names of server documents.
enum class RewardType {
  Coins,
  Flowers,
  Powerups,
  AutoDaubRounds,
  SingleDaub,
  CoinBonus,
  Giftbox,
  DoubleDaub,
  DoubleXP,
  DoublePayout,
  InstantBingo,
  TripleDaub,
  None
};

/// The two soft currencies.
enum class CurrencyType { Coins, Flowers };

/// An amount of coins, flowers or power-ups; its users ignore the other kinds.
struct CurrencyReward {
  RewardType Type = RewardType::Coins;
  int Amount = 0;
};

/// What an item costs in soft currency.
struct InGamePrice {
  ::CurrencyType CurrencyType = ::CurrencyType::Coins;
  int Price = 0;
  /// The store segment of the item's catalogue id.
  std::string Store;
};

/// One slot of the daily wheel.
struct WheelRewardData {
  /// A reward name or a power-up id.
  std::string rewardType;
  int amount = 0;
  float pickRate = 0;
};

/// The kind's name in server documents.
std::string ToString(RewardType type);

/// The kind with exactly this name, else `None`.
RewardType ParseRewardType(std::string_view name);
