/*
 * Declares a board that is driven by events alone: beyond construction it offers no public call.
 * Its counters and icons are bound to scene nodes by id, so renaming an id here means renaming it
 * in the scene.
 */
#pragma once

#include "bingo/powerups/powerup_types.h"
#include "bingo/round/session_rewards.h"
#include "engine/scene/component.h"

class RewardSlot;
namespace ui {
class Element;
}

/// Shows what the round has earned so far, without its multipliers, and which multipliers are on.
class RewardsBoard final : public engine::Component {
 public:
  RewardsBoard();

 private:
  void Start() override;
  void OnRewardRecorded(SessionRewardTypes reward);
  void OnPowerupExecuted(PowerUpTypes powerupType);
  void ClearData();

  // Filled from the round's own daub count, not from the reward tally.
  Field<RewardSlot> daubCountSlot{this, "daubCountSlot"};
  Field<RewardSlot> totalXPSlot{this, "totalXPSlot"};
  Field<RewardSlot> coinsSlot{this, "coinsSlot"};
  Field<RewardSlot> flowersSlot{this, "flowersSlot"};
  Field<RewardSlot> chestsSlot{this, "chestsSlot"};
  Field<RewardSlot> hogObjectsSlot{this, "hogObjectsSlot"};
  Field<RewardSlot> missionsSlot{this, "missionsSlot"};
  Field<RewardSlot> eventsSlot{this, "eventsSlot"};
  // Both icons appear when their power-up is executed and stay until the session is cleared.
  Field<ui::Element> DoubleXPIconUIE{this, "DoubleXPIconUIE"};
  Field<ui::Element> DoublePayoutIconUIE{this, "DoublePayoutIconUIE"};
};
