/*
 * Reads a level's terms from a backend answer and works out what a gain of experience does,
 * without keeping any state.
 */
#include "player/level/level_rules.h"

#include <array>

#include "backend/documents/network_data.h"
#include "player/saturated_sum.h"

std::optional<int> LevelRewards::PackIndex() const {
  constexpr std::array kPackTypes{"common", "rare", "epic"};
  // The position in the array is the index returned, so the order matters: "rare" gives 1.
  const auto found = std::ranges::find(kPackTypes, packType);
  if (packs <= 0 || found == kPackTypes.end()) return std::nullopt;
  return static_cast<int>(found - kPackTypes.begin());
}

std::optional<LevelTerms> ReadLevelTerms(const Networking::NetworkData& answer) {
  const auto rewards = answer.Child("levelupRewards");
  const auto maxXP = answer.GetInt("xp");
  const auto coins = rewards.GetInt("coinsReward");
  const auto flowers = rewards.GetInt("flowersReward");
  const auto powerups = rewards.GetInt("powerupsReward");
  const auto packs = rewards.GetInt("packsReward");
  const auto packType = rewards.GetString("packRewardType");
  const auto videoMaxFlowers = rewards.GetInt("levelUpVideoMaxFlowers");
  // A value of zero passes, since only a missing one rejects the whole answer.
  if (!maxXP || !coins || !flowers || !powerups || !packs || !packType || !videoMaxFlowers)
    return std::nullopt;
  return LevelTerms{*maxXP, {*coins, *flowers, *powerups, *packs, *packType, *videoMaxFlowers}};
}

ExperienceGain GainExperience(int xp, int added, std::optional<int> cap, bool fake) {
  const int total = SaturatedSum(xp, added);
  // With a cap of 100, going from 90 by 30 makes 120 and leaves 20, or 0 when fake; a total of
  // exactly 100 also finishes the level.
  if (!cap || total < *cap) return {total, false};
  return {fake ? 0 : SaturatedSum(total, -std::int64_t{*cap}), true};
}
