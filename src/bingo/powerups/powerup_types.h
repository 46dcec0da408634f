#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The kinds of power-up. Their values are positions in the collections of older accounts.
enum class PowerUpTypes {
  SingleDaub,
  GiftBox,
  CoinBonus,
  DoubleDaub,
  DoubleXP,
  DoublePayout,
  InstantBingo,
  TripleDaub,
  SuperCharger,
  Wild
};
inline constexpr int kPowerUpTypeCount = static_cast<int>(PowerUpTypes::Wild) + 1;

/// Amounts by power-up id, in the order in which the ids came.
using PowerupCounts = std::vector<std::pair<std::string, int>>;

/// The id of a kind, such as "singleDaub".
std::string PowerupId(PowerUpTypes kind);
/// The kind that an id names, in any letter case.
std::optional<PowerUpTypes> PowerupKind(std::string_view id);
bool IsSamePowerup(std::string_view id, std::string_view otherId);

/// The amount kept under the id, which is entered with 0 when it is new.
int& AmountOf(PowerupCounts& counts, std::string_view id);
