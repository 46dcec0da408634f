/*
 * Converts between kinds and their ids, and looks up amounts by id. Ids are compared without
 * regard to case, but AmountOf matches exactly, so its callers must settle on one spelling first.
 */
#include "bingo/powerups/powerup_types.h"

#include <algorithm>
#include <cctype>

#include "engine/system/enum_name.h"

namespace {

// The cast matters because tolower is undefined for negative char values.
char Lower(char letter) { return static_cast<char>(std::tolower(static_cast<unsigned char>(letter))); }

}  // namespace

std::string PowerupId(PowerUpTypes kind) {
  // Only the first letter changes: DoubleXP becomes doubleXP.
  std::string id = EnumName<PowerUpTypes::Wild>(kind);
  id.front() = Lower(id.front());
  return id;
}

std::optional<PowerUpTypes> PowerupKind(std::string_view id) {
  for (int value = 0; value < kPowerUpTypeCount; ++value) {
    const auto kind = static_cast<PowerUpTypes>(value);
    if (IsSamePowerup(id, PowerupId(kind))) return kind;
  }
  return std::nullopt;
}

bool IsSamePowerup(std::string_view id, std::string_view otherId) {
  return std::ranges::equal(id, otherId, {}, Lower, Lower);
}

// The reference holds only until the next new id, which may move the vector's entries.
int& AmountOf(PowerupCounts& counts, std::string_view id) {
  for (auto& [knownId, amount] : counts) {
    if (knownId == id) return amount;
  }
  return counts.emplace_back(id, 0).second;
}
