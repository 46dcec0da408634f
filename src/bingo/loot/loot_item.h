#pragma once

#include "engine/graphics/picture.h"
#include "engine/scene/node.h"

/// What can lie on a card's slot.
enum class LootItemType { Coins, GiftBox, HOGObject, InstantBingo, Mission, EventItem };

/// One item on a card's slot. The default is no item.
struct LootItemData {
  LootItemType itemType = LootItemType::Coins;
  engine::Picture icon;
  /// A template that the slot clones when there is no icon.
  engine::Ref<engine::Node> animatedObject;
  bool available = false;
  /// Which mission item or event item it is.
  int id = 0;

  /// True when there is an item.
  explicit operator bool() const { return icon || animatedObject; }
};
