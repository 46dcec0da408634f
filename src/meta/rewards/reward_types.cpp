/*
 * Maps reward kinds to their names and back; parsing tries each kind's ToString result, so both
 * directions agree on the spelling.
 */
#include "meta/rewards/reward_types.h"

#include "engine/system/enum_name.h"

std::string ToString(RewardType type) { return EnumName<RewardType::None>(type); }

RewardType ParseRewardType(std::string_view name) {
  for (int value = 0; value < static_cast<int>(RewardType::None); ++value) {
    if (ToString(static_cast<RewardType>(value)) == name) return static_cast<RewardType>(value);
  }
  return RewardType::None;
}
