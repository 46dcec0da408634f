/*
 * Places loot when a session starts, turns the item on a daubed slot into a reward, and draws the
 * content of gift boxes. Initialize branches first: a tutorial round gets its fixed items, the
 * special room gets none, and other rounds get the scene's kinds, the mission items and the bet
 * extras. On a daub, the reward is recorded in the round before PickUp announces it and clears the
 * slot. The card pack flag outlives a single OpenChest call, so ResetCardPackReward must run
 * before each payout that may hold a pack again.
 */
#include "bingo/loot/loot_manager.h"

#include "backend/online_game_settings.h"
#include "bingo/cards/bingo_card.h"
#include "bingo/cards/card_slot.h"
#include "bingo/loot/reward_slot.h"
#include "bingo/loot/slot_draw.h"
#include "bingo/powerups/powerup_storage.h"
#include "bingo/rooms/game_manager.h"
#include "bingo/round/round.h"
#include "engine/loading/registration.h"
#include "engine/system/prefs.h"
#include "engine/system/random.h"
#include "meta/missions/missions_manager.h"
#include "player/player_manager.h"
#include "player/player_prefs_keys.h"
#include "player/wallet/currency_manager.h"
#include "shell/audio/sfx_storage.h"

namespace {

using Cards = std::vector<engine::Ref<BingoCard>>;

const engine::Registration<LootManager> kRegistration("LootManager");

constexpr int kGiftboxBetLevel = 2;
constexpr int kPowerupBetLevel = 3;
constexpr int kCardPackPlayerLevel = 5;
constexpr int kMissionItemsPerDraw = 6;
constexpr int kGiftboxShownCount = 3;
constexpr int kInstantBingoWay = -1;
constexpr int kTutorialCoins = 50;
constexpr int kTutorialCoinsSlot = 13;
constexpr int kTutorialGiftboxSlot = 0;

bool HasHiddenObjectsLeft(const RoomProperties& room) {
  // The count of won objects is kept in the prefs per room, so one room's progress doesn't affect
  // another's.
  const int won = engine::Prefs::GetInt(PlayerPrefsKeys::GetHOGCollectedObjectsInRoom(room.RoomIndex));
  return won < room.HOGObjectsCount();
}

/// The cards go in pairs: the first gets a draw of the unfinished items, the second what that draw left.
void PlaceMissionItems(const Cards& cards) {
  const MissionsManager& mission = *MissionsManager::Instance;
  if (!mission.IsMissionAvailable()) return;
  // Declared outside the loop because it carries the leftovers from an even card to the odd one
  // after it. With four cards, cards 0 and 2 draw, while cards 1 and 3 take what is left.
  std::vector<int> remaining;
  for (size_t card = 0; card < cards.size(); ++card) {
    for (const int index :
         card % 2 == 0 ? mission.GetUniqueRandomItems(kMissionItemsPerDraw, remaining) : remaining) {
      const MissionItem& item = mission.GetMissionItems().at(index);
      // An item with neither icon nor template converts to false, so a daub would never pick it
      // up.
      if (!item.Icon) continue;
      LootManager::SpawnItemInCard(
          *cards[card], {.itemType = LootItemType::Mission, .icon = item.Icon, .id = item.Id}, 1, 0);
    }
  }
}

void CollectInstantBingo(BingoCard& card, int slotIndex) {
  // A locked card gets neither the effects nor the bingo, though CollectItem still returns 1 and
  // the item is picked up.
  if (card.IsLocked()) return;
  card.GetSlot(slotIndex).EnableInstantBingoEffects();
  card.BingoMade({slotIndex}, kInstantBingoWay);
}

}  // namespace

LootManager::LootManager() : giftboxRewardSlot(this, "giftboxRewardSlot") {}

void LootManager::Start() {
  Round::Any().SessionInitialized.Subscribe(this, &LootManager::Initialize);
  Round::Any().DaubMade.Subscribe(this, &LootManager::OnDaubMade);
}

LootItemData LootManager::Item(LootItemType kind) const {
  // The enum value is the index into the scene's list, so reordering LootItemType changes the
  // pictures, and a list that is too short makes at() throw.
  return {.itemType = kind, .icon = allItems->at(static_cast<size_t>(kind)), .available = true};
}

void LootManager::Initialize(const SessionProperties& sessionProperties) {
  Round& round = Round::Current();
  if (round.IsTutorial()) return InitializeTutorial(round);
  // This return also skips the remote coin amounts, which then stay as they were last set.
  if (GameManager::Instance->IsCurrRoomSpecial()) return;

  const Cards& cards = round.GetActiveCards();
  for (const int index : *itemsToSpawn) {
    const auto kind = static_cast<LootItemType>(index);
    if (kind == LootItemType::HOGObject && !HasHiddenObjectsLeft(round.GetCurrentRoomProperties())) continue;
    // Each kind is placed once per bet level, every time on a freshly drawn card: at level 3, two
    // kinds make six placements, and one card may get several of them. A card without a free slot
    // takes nothing.
    for (int placed = 0; placed < sessionProperties.BetLevel; ++placed) {
      SpawnItemInCard(*cards.at(engine::Random::Game().Range(0, static_cast<int>(cards.size()))), Item(kind),
                      1, 0);
    }
  }
  PlaceMissionItems(cards);
  PowerupStorage::Instance->giftPowerupList.clear();
  GiveBetExtras(round, sessionProperties.BetLevel);
  // The coin amounts are read only when loot is collected or a box is opened, so loading them
  // after the items are placed is early enough.
  PrepareCurrenncyRemote();
}

void LootManager::InitializeTutorial(const Round& round) {
  // Reads and clears the flag in one step, so only one tutorial round gets the items. They need at
  // least two active cards.
  if (!std::exchange(canSpawnPowerups, false)) return;
  round.GetActiveCards().at(0)->SpawnItem(Item(LootItemType::Coins), kTutorialCoinsSlot, 0);
  round.GetActiveCards().at(1)->SpawnItem(Item(LootItemType::GiftBox), kTutorialGiftboxSlot, 0);
}

void LootManager::GiveBetExtras(Round& round, int betLevel) {
  // The extras add up: level 2 gives the gift box, level 3 the gift box and the power-up.
  if (betLevel >= kGiftboxBetLevel) {
    round.RecordGiftboxReward();
    // An immediate number also stops a delayed count that this slot may still have waiting.
    giftboxRewardSlot->SetNumber(1, /*immediate=*/true);
  }
  if (betLevel >= kPowerupBetLevel) {
    PowerupStorage& storage = *PowerupStorage::Instance;
    storage.AddPowerups(
        storage.GetRandomCategorizedPowerups(1),
        {.reason = Reason::BetLevelUpgrade, .place = Place::gameLobby, .itemId = "UpgradeCardBet"});
  }
}

void LootManager::PrepareCurrenncyRemote() {
  const Networking::NetworkData settings = OnlineGameSettings::Document().Child("lootSettings");
  // A missing key keeps the current amount, be it the scene's or one from an earlier round.
  gifBoxCoin = settings.GetInt("giftBoxCoin").value_or(*gifBoxCoin);
  coinBonus = settings.GetInt("collectibleCoins").value_or(*coinBonus);
}

std::vector<int> LootManager::SpawnItemInCard(BingoCard& card, const LootItemData& item, int count,
                                              float showGraphicAfter) {
  // Only empty slots go into the draw, so nothing already on the card is replaced. Asking for
  // three with two free returns two slots.
  std::vector<int> slots = DrawSlots(card.GetEmptySlots(), count);
  for (const int slot : slots) card.SpawnItem(item, slot, showGraphicAfter);
  return slots;
}

void LootManager::OnDaubMade(BingoCard& card, int slotIndex, bool reward) {
  if (card.GetRound().IsTutorial()) return OnTutorialDaubMade(card, slotIndex, reward);
  // A copy, because PickUp clears the slot while the item is still in use.
  const LootItemData item = card.GetSlot(slotIndex).GetLootItem();
  // CollectItem is an argument, so it runs before PickUp's body: the round's tally already
  // includes the item when AnItemCollected is called.
  if (item) PickUp(card, slotIndex, item, CollectItem(item, card, slotIndex));
}

void LootManager::OnTutorialDaubMade(BingoCard& card, int slotIndex, bool /*reward*/) {
  const LootItemData item = card.GetSlot(slotIndex).GetLootItem();
  if (item) PickUp(card, slotIndex, item, CollectTutorialItem(item, card.GetRound()));
}

void LootManager::PickUp(BingoCard& card, int slotIndex, const LootItemData& item, int count) {
  card.GetRound().AnItemCollected(card, slotIndex, item, count);
  card.GetSlot(slotIndex).ItemCollected();
  SFXStorage::Instance->PlayLootCollected();
}

int LootManager::CollectItem(const LootItemData& item, BingoCard& card, int slotIndex) const {
  Round& round = card.GetRound();
  switch (item.itemType) {
    case LootItemType::Coins:
      CollectCoins(round, coinBonus);
      return coinBonus;
    case LootItemType::GiftBox:
      CollectGiftbox(round);
      // The number is for the animation only; the round records a single gift box.
      return kGiftboxShownCount;
    case LootItemType::HOGObject:
      CollectHOGObject(round);
      return 1;
    case LootItemType::InstantBingo:
      CollectInstantBingo(card, slotIndex);
      return 1;
    case LootItemType::Mission:
      CollectMissionItem(round, item.id);
      return 1;
    case LootItemType::EventItem:
      CollectEventItem(round, item.id);
      return 1;
  }
  return 0;
}

void LootManager::CollectCoins(Round& round, int coins) { round.RecordCoinsReward(coins); }
void LootManager::CollectGiftbox(Round& round) { round.RecordGiftboxReward(); }
void LootManager::CollectHOGObject(Round& round) { round.RecordHOGObjectReward(); }
void LootManager::CollectMissionItem(Round& round, int id) { round.RecordMissionItem(id); }
void LootManager::CollectEventItem(Round& round, int id) { round.RecordEventItem(id); }

// The tutorial has no summary, so its loot pays at once.
int LootManager::CollectTutorialItem(const LootItemData& item, Round& round) {
  if (item.itemType == LootItemType::Coins) {
    // Paid into the wallet here and also recorded below, so that the round's tally shows the same
    // 50 coins.
    CurrencyManager::Instance->AddCoins(kTutorialCoins, {});
    CollectCoins(round, kTutorialCoins);
    return kTutorialCoins;
  }
  if (item.itemType == LootItemType::GiftBox) {
    PowerupStorage::Instance->AddRandomPowerups({.common = 1}, {});
    CollectGiftbox(round);
    return 1;
  }
  return 0;
}

GiftboxContent LootManager::OpenChest() {
  const GameManager& rooms = *GameManager::Instance;
  const RoomProperties& room = rooms.GetCurrentRoom();
  const GiftboxTerms terms{
      .hiddenObjectsLeft = !rooms.IsCurrRoomSpecial() && HasHiddenObjectsLeft(room),
      .cardPackAllowed = !cardPackTaken && PlayerManager::Instance->Level() >= kCardPackPlayerLevel,
      .coins = gifBoxCoin,
      .flowers = GiftboxFlowers(room.cardCost, room.IsMultiplayer)};
  const GiftboxContent content = DrawGiftbox(terms, engine::Random::Game());
  // From now on cardPackAllowed is false, and DrawGiftbox gives the pack's weight back to coins
  // and power-ups until the flag is reset.
  if (content.cardPacks > 0) cardPackTaken = true;
  return content;
}
