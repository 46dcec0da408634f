#pragma once

#include "bingo/loot/giftbox.h"
#include "bingo/loot/loot_item.h"
#include "engine/scene/component.h"

class BingoCard;
class RewardSlot;
class Round;
struct SessionProperties;

/// Puts loot on the player's cards, picks it up when its slot is daubed, and opens the gift boxes.
class LootManager final : public engine::Component {
 public:
  static inline Ref<LootManager> Instance;

  LootManager();

  /// Set by the tutorial for a new account: its next round gets the two fixed items.
  bool canSpawnPowerups = false;

  /// The item of that kind, as the scene defines it.
  LootItemData Item(LootItemType kind) const;
  /// Puts the item on `count` free slots of the card, or as many as it has, and tells which.
  static std::vector<int> SpawnItemInCard(BingoCard& card, const LootItemData& item, int count,
                                          float showGraphicAfter);

  GiftboxContent OpenChest();
  /// Starts a payout, of whose gift boxes at most one holds a card pack.
  void ResetCardPackReward() { cardPackTaken = false; }

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  void Initialize(const SessionProperties& sessionProperties);
  void InitializeTutorial(const Round& round);
  void GiveBetExtras(Round& round, int betLevel);
  void PrepareCurrenncyRemote();
  void OnDaubMade(BingoCard& card, int slotIndex, bool reward);
  void OnTutorialDaubMade(BingoCard& card, int slotIndex, bool reward);
  /// Tells the round that the slot's item was picked up, and clears the slot.
  static void PickUp(BingoCard& card, int slotIndex, const LootItemData& item, int count);
  /// Both give the count that the pick-up's animation shows.
  int CollectItem(const LootItemData& item, BingoCard& card, int slotIndex) const;
  static int CollectTutorialItem(const LootItemData& item, Round& round);
  /// Each puts what was picked up into the round's tally.
  static void CollectCoins(Round& round, int coins);
  static void CollectGiftbox(Round& round);
  static void CollectHOGObject(Round& round);
  static void CollectMissionItem(Round& round, int id);
  static void CollectEventItem(Round& round, int id);

  /// The kinds that are placed at the start of every round.
  Setting<std::vector<int>> itemsToSpawn{this, "itemsToSpawn"};
  /// The picture of each kind, in the order of LootItemType.
  Setting<std::vector<engine::Picture>> allItems{this, "allItems"};
  Setting<int> gifBoxCoin{this, "gifBoxCoin", 25};
  Setting<int> coinBonus{this, "coinBonus", 10};
  Field<RewardSlot> giftboxRewardSlot;
  bool cardPackTaken = false;
};
