#pragma once

#include "bingo/loot/giftbox.h"
#include "bingo/loot/loot_item.h"
#include "engine/scene/component.h"

class BingoCard;

/// Puts loot on the player's cards, picks it up when its slot is daubed, and opens the gift boxes.
class LootManager final : public engine::Component {
 public:
  static inline Ref<LootManager> Instance;

  /// Puts the item on `count` free slots of the card, or as many as it has, and tells which.
  static std::vector<int> SpawnItemInCard(BingoCard& card, const LootItemData& item, int count,
                                          float showGraphicAfter);

  GiftboxContent OpenChest();
  /// Starts a payout, of whose gift boxes at most one holds a card pack.
  void ResetCardPackReward() { cardPackTaken = false; }

 private:
  bool cardPackTaken = false;
};
