/*
 * Checks what lies on the cards and in gift boxes, from the odds of a single box to the totals on
 * the board. The Loot fixture signs in with no power-ups and 12 coins per coin item, so amounts
 * are predictable. Deal starts a fresh round, PickUp daubs an item on the first card, and Count
 * looks at what remains on the player's cards. The session tally changes at the pick-up, while the
 * board follows later.
 */
#include <map>

#include "bingo/cards/card_slot.h"
#include "bingo/loot/loot_manager.h"
#include "bingo/powerups/powerup_storage.h"
#include "bingo/powerups/powerups_manager.h"
#include "engine/system/prefs.h"
#include "engine/system/random.h"
#include "meta/missions/missions_manager.h"
#include "player/player_prefs_keys.h"
#include "support/round_test.h"

namespace {

using Kind = LootItemType;

TEST(Giftbox, HoldsEachThingAsOftenAsItsOddsSay) {
  constexpr int kDraws = 20000;
  // Each row of odds adds up to 1. The first flag gives half of the flowers' 0.2 to hidden
  // objects; the second takes 0.05 each from coins and power-ups for card packs.
  const std::pair<GiftboxTerms, std::array<double, 5>> cases[] = {
      {{false, false, 25, 3}, {0.4, 0.2, 0.4, 0, 0}},
      {{true, false, 25, 3}, {0.4, 0.1, 0.4, 0.1, 0}},
      {{false, true, 25, 3}, {0.35, 0.2, 0.35, 0, 0.1}},
      {{true, true, 25, 3}, {0.35, 0.1, 0.35, 0.1, 0.1}}};
  engine::Random random(7);
  for (const auto& [terms, odds] : cases) {
    std::array<int, 5> drawn{};
    for (int draw = 0; draw < kDraws; ++draw) {
      const GiftboxContent box = DrawGiftbox(terms, random);
      // Dividing by the expected amounts turns a correct box into 1. The announced item picks the
      // entry, so a box that names one thing and holds another adds 0 and lowers the share.
      const std::array amounts = {box.coins / 25, box.flowers / 3, box.powerups, box.hogObjcets,
                                  box.cardPacks};
      const auto item = static_cast<size_t>(box.outputItems);
      drawn.at(item) += amounts.at(item);
    }
    for (size_t item = 0; item < odds.size(); ++item) {
      // At 20000 draws the standard deviation is below 0.004, so 0.015 leaves ample room. Odds of
      // 0 allow no deviation: one such box fails the case.
      EXPECT_NEAR(double(drawn[item]) / kDraws, odds[item], odds[item] > 0 ? 0.015 : 0) << item;
    }
  }
  EXPECT_EQ(GiftboxFlowers(5, false), 3);
  EXPECT_EQ(GiftboxFlowers(5, true), 1);
}

class Loot : public RoundTest {
 protected:
  void SetUp() override { SignIn("set /newAccount/powerups {}\nset /lootSettings/collectibleCoins 12"); }

  void Deal(const Choice& choice) {
    // Ending the running round first lets one test deal several times.
    Manager().QuitSession();
    StartRound(choice);
  }
  static std::vector<int> SlotsWith(Kind kind, int card) {
    std::vector<int> slots;
    for (int slot = 0; slot < 25; ++slot) {
      const LootItemData& item = Card(card).GetSlot(slot).GetLootItem();
      if (item && item.itemType == kind) slots.push_back(slot);
    }
    return slots;
  }
  static int Count(Kind kind) {
    int count = 0;
    for (int card = 0; card < Manager().GetPlayerCardsCount(); ++card)
      count += std::ssize(SlotsWith(kind, card));
    return count;
  }
  // The kind must be present on the first card, as at() throws on an empty list.
  static void PickUp(Kind kind) { Card(0).Daub(SlotsWith(kind, 0).at(0), false, false, true); }
};

TEST_F(Loot, AHigherBetPlacesMoreAndGivesItsExtrasAtOnce) {
  // The bets go upwards because the power-up given at 3 stays in the player's storage and would
  // spoil the zero expected for lower bets.
  for (const int bet : {1, 2, 3}) {
    SCOPED_TRACE(bet);
    Deal({.cards = 3, .bet = bet});
    for (const Kind kind : {Kind::Coins, Kind::GiftBox, Kind::HOGObject}) EXPECT_EQ(Count(kind), bet);
    EXPECT_EQ(Manager().GetSessionRewards().Giftboxes, bet >= 2);
    Play(bet >= 2 ? R"(expect #chestsSlot "1" 0)" : R"(expect #chestsSlot "0" 0)");
    EXPECT_EQ(PowerupStorage::Instance->GetTotalPowerupsCount(), bet >= 3);
    EXPECT_EQ(PowerUpsManager::Instance->NextPowerupID().empty(), bet < 3);
  }
}

TEST_F(Loot, NoHiddenObjectsOnceAllAreWonAndNothingInTheSpecialRoom) {
  engine::Prefs::SetInt(PlayerPrefsKeys::GetHOGCollectedObjectsInRoom(0), 16);
  Deal({.bet = 2});
  EXPECT_EQ(Count(Kind::HOGObject), 0);
  for (int box = 0; box < 200; ++box) {
    const GiftboxContent content = LootManager::Instance->OpenChest();
    EXPECT_EQ(content.hogObjcets + content.cardPacks, 0);
  }

  RoomProperties& special = GameManager::Instance->specialRoomsProperties.at(0);
  special.IsMultiplayer = false;
  GameManager::Instance->SetCurrentRoom(special, /*isSpecial=*/true);
  Deal({.bet = 3});
  // The free centre is the one slot not empty, so 24 means that no loot was placed, even at the
  // highest bet used here.
  EXPECT_EQ(Card(0).GetEmptySlots().size(), 24U);
  EXPECT_EQ(Manager().GetSessionRewards().Giftboxes, 0);
}

TEST_F(Loot, AnExperiencedPlayerGetsOneCardPackAPayout) {
  engine::Prefs::SetInt(PlayerPrefsKeys::PlayerLevel, 5);
  for (int payout = 0; payout < 2; ++payout) {
    // The reset begins a new payout. At odds of about one in ten, 200 boxes would hold some 20
    // packs without the limit, and are practically certain to offer the one.
    LootManager::Instance->ResetCardPackReward();
    int packs = 0;
    for (int box = 0; box < 200; ++box) packs += LootManager::Instance->OpenChest().cardPacks;
    EXPECT_EQ(packs, 1);
  }
}

TEST_F(Loot, PickUpsReachTheTallyAndThenTheBoard) {
  Deal({.bingosPerCard = 4, .bet = 2});
  for (const Kind kind : {Kind::Coins, Kind::Coins, Kind::GiftBox}) PickUp(kind);
  // Two coin items at 12 each. The boxes on the board come to 2 because a bet of 2 has already
  // given one before the pick-up.
  EXPECT_EQ(Manager().GetSessionRewards().Coins, 24);
  EXPECT_EQ(Count(Kind::Coins), 0);
  Play(R"(wait 1.5
          expect #daubCountSlot "3" 0
          expect #coinsSlot "0" 0
          expect #coinsSlot "24" 1.2
          expect #chestsSlot "2" 0.2)");

  PickUp(Kind::HOGObject);
  EXPECT_EQ(Manager().GetSessionRewards().HOGObjectsCount, 1);
  // The new round starts while the hidden object's icon may still be on its way, and it must not
  // land on the new board.
  Deal({});
  Play(R"(wait 3
          expect #coinsSlot "0" 0
          expect #hogObjectsSlot "0" 0)");
}

TEST_F(Loot, AnInstantBingoCountsOnlyOnAnUnlockedCard) {
  Deal({.cards = 2});
  LootManager::SpawnItemInCard(Card(0), LootManager::Instance->Item(Kind::InstantBingo), 2, 0);
  PickUp(Kind::InstantBingo);
  EXPECT_TRUE(Card(0).IsLocked());
  Play("until #intantBingoParticles 0.1");
  // The item has to be still on the card here, or PickUp throws. The card is locked after its
  // first bingo, so this daub clears the item without counting another.
  PickUp(Kind::InstantBingo);
  EXPECT_EQ(Manager().GetPlayerBingosCount(), 1);
  EXPECT_EQ(Count(Kind::InstantBingo), 0);
  Deal({.cards = 2});
  Play("absent #intantBingoParticles");
}

TEST_F(Loot, EachPairOfCardsSharesAMissionsUnfinishedItems) {
  std::vector<MissionItem> items;
  // Item 0 is already complete, which leaves eight. Each pair of cards splits them 6 and 2, and
  // the second pair gets the same eight again.
  for (int id = 0; id < 9; ++id) items.push_back({.RequiredAmount = 1, .CurrentAmount = id == 0});
  MissionsManager::Instance->InitializeMissions(items, "Test", "", {});
  Deal({.cards = 4});
  for (int card = 0; card < 4; ++card)
    EXPECT_EQ(SlotsWith(Kind::Mission, card).size(), card % 2 == 0 ? 6U : 2U);
}

}  // namespace
