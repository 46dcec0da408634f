/*
 * Looks product ids up in the settings and turns them into contents, a price or a duration,
 * without storing anything. The finders return none for an id they don't know, so a caller can try
 * one after another, as GrantProduct does. A power-up pack holds only counts per rarity until Draw
 * picks the actual items.
 */
#include "server/features/shop/products.h"

#include <fmt/core.h>

#include <charconv>

#include "server/features/currencies.h"

namespace server {
namespace {

constexpr int kPacksPerCurrency = 5;
constexpr int kMaxDrawsPerRarity = 10'000;
constexpr Time kMinute = 60 * kSecond;

/// Null when `object` is no object or lacks the key.
const Json& Member(const Json& object, const char* key) {
  static const Json kNone;
  return object.contains(key) ? object[key] : kNone;
}

int CountIn(const Json& object, const char* key, int most = kMaxInt) {
  // Where AsInt yields no value the count is 0, so it grants nothing.
  return AsInt(Member(object, key), 0, most).value_or(0);
}

/// The shop's lists run side by side: this is the entry of `list` at the place of `id` in `idList`.
const Json& EntryFor(const Settings& settings, const std::string& id, const char* idList, const char* list) {
  static const Json kNone;
  const Json& ids = settings.At(fmt::format("/shopData/{}", idList));
  // The first match wins: an id that stands third in `idList` takes index 2 of `list`.
  for (std::size_t i = 0; ids.is_array() && i < ids.size(); ++i) {
    if (ids[i] == id) return settings.At(fmt::format("/shopData/{}/{}", list, i));
  }
  return kNone;
}

}  // namespace

std::optional<std::string_view> CurrencyOfPack(const std::string& id) {
  // Numbers run from 1 to 5, so "coin_pack_6" is no currency pack.
  for (int number = 1; number <= kPacksPerCurrency; ++number) {
    if (id == fmt::format("coin_pack_{}", number)) return kCoins;
    if (id == fmt::format("flower_pack_{}", number)) return kFlowers;
  }
  return std::nullopt;
}

std::optional<Bundle> FindBundle(const Settings& settings, const std::string& id) {
  for (const char* key : {"beginnerBundle", "superBundle", "ultimateBundle"}) {
    const Json& entry = Member(settings.At("/shopBundles"), key);
    if (Member(entry, "bundleProductID") != id) continue;
    Bundle bundle{.coins = CountIn(entry, "bundleCoins"), .flowers = CountIn(entry, "bundleFlowers")};
    for (const Json& powerup : Member(entry, "bundlePowerups")) {
      const int amount = CountIn(powerup, "Amount");
      // Zero amounts stay out of the map, because GrantBundle takes an empty map to mean that the
      // game adds the currency itself.
      if (amount > 0 && Member(powerup, "ID").is_string()) bundle.powerups.emplace(powerup["ID"], amount);
    }
    return bundle;
  }
  return std::nullopt;
}

std::optional<PowerupPack> FindPowerupPack(const Settings& settings, const std::string& id) {
  const Json& entry = EntryFor(settings, id, "powerupIds", "powerupPacks");
  if (!entry.is_object()) return std::nullopt;
  return PowerupPack{.price = AsInt(Member(entry, "packPrice"), 0, kMaxInt),
                     .counts = Member(entry, "powerups")};
}

std::optional<Time> FindBoosterDuration(const Settings& settings, const std::string& id) {
  const Json& value = Member(EntryFor(settings, id, "boosterItemID", "boosterCustomData"), "minutes");
  if (!value.is_string()) return std::nullopt;
  const auto& text = value.get_ref<const std::string&>();
  const char* end = text.data() + text.size();
  int minutes = 0;
  // The whole text must be a number: "30" passes, while "30m" stops before the end. Empty or
  // overflowing text leaves `minutes` at 0, which the second test rejects.
  if (std::from_chars(text.data(), end, minutes).ptr != end || minutes <= 0) return std::nullopt;
  return minutes * kMinute;
}

// Keeps the two ways to a booster apart: SavePlayerItem requires a free id, and GrantProduct turns
// one down.
bool IsFreeBooster(const std::string& id) { return id.find("auto_hint_free") != std::string::npos; }

PowerupAmounts Draw(Call& call, const PowerupPack& pack) {
  PowerupAmounts drawn;
  for (const char* rarity : {"common", "super", "epic", "ultimate"}) {
    const Json& group = call.settings.At(fmt::format("/activePowerupsGroups/{}Powerups", rarity));
    // An empty group has no index to draw from.
    if (!group.is_array() || group.empty()) continue;
    for (int left = CountIn(pack.counts, rarity, kMaxDrawsPerRarity); left > 0; --left) {
      // Draws are independent, so an id can repeat: three common draws may give one id 2 and
      // another 1.
      const Json& id = group[call.chance.Below(group.size())];
      if (id.is_string()) ++drawn[id];
    }
  }
  return drawn;
}

Json ListItems(const PowerupAmounts& powerups) {
  Json items = Json::array();
  for (const auto& [id, amount] : powerups) items.push_back({{"ItemId", id}, {"UsesIncrementedBy", amount}});
  return items;
}

}  // namespace server
