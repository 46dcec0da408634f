#pragma once

#include <map>
#include <optional>
#include <string>

#include "server/core/call.h"

/// What the shop sells, read from the settings that the game shows, so that what is shown is what is granted.
namespace server {

using PowerupAmounts = std::map<std::string, int>;

struct Bundle {
  int coins = 0;
  int flowers = 0;
  PowerupAmounts powerups;
};

struct PowerupPack {
  /// In coins; none for a pack that is sold for money.
  std::optional<int> price;
  /// How many of each rarity, as the settings give it.
  Json counts;
};

/// The currency of a coin or a flower pack, whose amount the game adds by itself.
std::optional<std::string_view> CurrencyOfPack(const std::string& id);
std::optional<Bundle> FindBundle(const Settings& settings, const std::string& id);
std::optional<PowerupPack> FindPowerupPack(const Settings& settings, const std::string& id);
/// How long a booster runs, whether paid or free.
std::optional<Time> FindBoosterDuration(const Settings& settings, const std::string& id);
bool IsFreeBooster(const std::string& id);

/// Draws the pack's power-ups, each rarity from its group.
PowerupAmounts Draw(Call& call, const PowerupPack& pack);

/// One item for each power-up, with its amount as uses.
Json ListItems(const PowerupAmounts& powerups);

}  // namespace server
