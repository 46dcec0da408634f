#pragma once

#include "bingo/powerups/powerup_types.h"
#include "engine/scene/component.h"

class BingoCard;
class CardSlot;
class TrailMotionPool;

/// What each power-up does to the cards or to the tally, and the trails that fly there.
class PowerupEffects final : public engine::Component {
 public:
  PowerupEffects();

  /// Acts on every unlocked card of the current round, and gives the slots on screen that it reached.
  std::vector<Ref<CardSlot>> Apply(PowerUpTypes kind, Node& from);
  /// Drops the daubs that are still on their way.
  void Cancel() { CancelAllInvokes(); }

 private:
  std::vector<int> ApplyToCard(PowerUpTypes kind, BingoCard& card);
  std::vector<int> DaubLater(BingoCard& card, int count);
  void SendTrail(Node& from, Node& to);

  Field<TrailMotionPool> trailMotionPool{this, "trailMotionPool"};
  Field<Node> doubleXPIcon{this, "doubleXPIcon"};
  Field<Node> doublePayoutIcon{this, "doublePayoutIcon"};
};
