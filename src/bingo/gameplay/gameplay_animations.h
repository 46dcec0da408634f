#pragma once

#include "engine/effects/curve.h"
#include "engine/scene/component.h"

class BingoCard;
class LootAnimationPool;
struct LootItemData;

/// The effects over the cards: experience rising from a daub, and loot flying to its counter.
class GameplayAnimations final : public engine::Component {
 public:
  GameplayAnimations();

 private:
  void Start() override;
  void OnDaubMade(BingoCard& card, int slotIndex, bool reward);
  void OnItemCollected(const LootItemData& item, BingoCard& card, int slotIndex, int count);
  /// None for loot that does not fly.
  Ref<Node> DestinationOf(const LootItemData& item) const;

  Setting<engine::Curve> daubXPAnimCurve{this, "daubXPAnimCurve"};
  Setting<engine::Curve> coinRotationAnimCurve{this, "coinRotationAnimCurve"};
  Field<LootAnimationPool> daubXPAnimPool{this, "daubXPAnimPool"};
  /// Its flyers take the picture of whatever was picked up.
  Field<LootAnimationPool> lootAnimPool{this, "lootAnimPool"};
  Field<Node> coinDestination{this, "coinDestination"};
  Field<Node> giftBoxDestination{this, "giftBoxDestination"};
  Field<Node> hogObjectDestination{this, "hogObjectDestination"};
  Field<Node> missionItemDestination{this, "missionItemDestination"};
};
