#pragma once

#include "engine/scene/component.h"
#include "player/level/level_rules.h"

class LevelProgressSlot;
class LevelUpPopup;
namespace Networking {
struct INetworkResponse;
}

/// The player's level and the experience within it, measured against a cap that the backend gives for each
/// level.
class PlayerLevel final : public engine::Component {
 public:
  PlayerLevel();

  static int Level();
  static int XP();
  int LevelMaxXP() const { return terms.maxXP; }

  void Import(const Networking::NetworkData& account);
  /// True when it finished a level.
  bool AddXP(int xp, bool fake);
  void GetCurrentLevelMaxXPAndRewards();
  void UpdateLevelSlot();
  void GetMaxLevel();

 private:
  void OnTerms(int level, const Networking::INetworkResponse& answer);
  void Save();

  Field<LevelProgressSlot> levelSlot;
  Field<LevelUpPopup> levelUpPopup;
  LevelTerms terms;
  /// The level that `terms` belongs to; 0 before the first answer.
  int termsLevel = 0;
  bool lastRequestFailed = false;
};
