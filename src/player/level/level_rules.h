#pragma once

#include <optional>
#include <string>

namespace Networking {
class NetworkData;
}

/// What finishing a level pays.
struct LevelRewards {
  int coins = 0;
  int flowers = 0;
  int powerups = 0;
  int packs = 0;
  /// "common", "rare" or "epic".
  std::string packType;
  /// The video that pays again is offered only to a player with fewer flowers than this.
  int levelUpVideoMaxFlowers = 0;

  /// The album's index of the pack that is paid, if one is.
  std::optional<int> PackIndex() const;
};

/// What the backend asks and pays for one level.
struct LevelTerms {
  int maxXP = 0;
  LevelRewards rewards;
};

/// Nothing when the answer lacks any of its values.
std::optional<LevelTerms> ReadLevelTerms(const Networking::NetworkData& answer);

struct ExperienceGain {
  /// The experience within the level that the player is at afterwards.
  int xp = 0;
  bool finishedLevel = false;
};

/// Reaching the cap finishes one level, however large the surplus, which carries over unless the gain is
/// `fake`. No level is finished while its cap is unknown.
ExperienceGain GainExperience(int xp, int added, std::optional<int> cap, bool fake);
