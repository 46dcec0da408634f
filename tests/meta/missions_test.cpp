/*
 * Plays rounds with missions set on the server and checks that items drop, are counted after the
 * round, and pay their milestone once. A round records its items first, and they join the
 * mission's total when the summary has run or at the next launch. Several tests relaunch the game
 * to show that this total and the claims are stored and not counted twice.
 */
#include "bingo/cards/card_slot.h"
#include "bingo/loot/loot_item.h"
#include "engine/system/time.h"
#include "meta/missions/missions_manager.h"
#include "player/wallet/currency_manager.h"
#include "support/round_test.h"

namespace {

// One milestone, at the first widget's 100 items, that pays 500 coins and 10 flowers.
constexpr const char* kMission = R"(
set /mission {"missionName": "Test Harvest", "missionID": "test-1", "assetBundleVersion": 1, "missionEndDate": "01/01/2099 00:00:00", "missionItems": [{"name": "Acorn", "count": 100}, {"name": "Bee", "count": 100}], "missionMileStones": [{"rewards": [{"name": "Coins", "count": 500}, {"name": "Flowers", "count": 10}]}]}
set /levelRewards null
set /todayRewards/doublePaymentVideoCount 0
)";

MissionsManager& Missions() { return *MissionsManager::Instance; }

class Mission : public RoundTest {
 protected:
  // Looks through all 25 slots of each of the first cards. An empty slot's item tests as false, so
  // its type is not looked at.
  static int MissionLoot(int cards) {
    int count = 0;
    for (int card = 0; card < cards; ++card) {
      for (int slot = 0; slot < 25; ++slot) {
        const LootItemData& item = Card(card).GetSlot(slot).GetLootItem();
        count += item && item.itemType == LootItemType::Mission;
      }
    }
    return count;
  }
};

TEST_F(Mission, ItemsDropOnOrdinaryCardsAndEachHasAnIconOfItsName) {
  SignIn();
  ASSERT_EQ(Missions().GetMissionItems().size(), 12U);
  EXPECT_EQ(Missions().GetMissionItems()[5].Icon.Name(), "mission/honey_pot");
  EXPECT_EQ(Missions().GetMissionItems()[9].Icon.Name(), "mission/bell_flower");
  StartRound({.cards = 4});
  // Each pair of cards shares the twelve unfinished items.
  EXPECT_EQ(MissionLoot(4), 24);
}

TEST_F(Mission, ARoundsItemsAreCountedAfterItAndAMilestonePaysOnceAlsoAfterARelaunch) {
  SignIn(kMission);
  StartRound({.bingos = 1});
  // The items alternate between the two kinds, so each gets 50 and together they reach the
  // milestone at 100.
  for (int item = 0; item < 100; ++item) Manager().RecordMissionItem(item % 2);
  Manager().RecordBingo({.LocalPlayer = true});
  Manager().ForceEndCountdown();
  Play(R"(until #RoundSummary_MENU 20
          until #SummaryGreenSkipBTN 30
          tap #SummaryGreenSkipBTN
          until #CardSelection_MENU 10
          wait 0.5
          if #leaderboardPUP tap #leaderboardPUP/closeBTN
          until #missionsPUP 10
          absent #missionCloseBTN
          until #missionCloseBTN 10)");
  EXPECT_EQ(Missions().GetTotalCollectedItems(), 100);
  EXPECT_EQ(Missions().GetMissionItems()[0].CurrentAmount, 50);

  // The balances are taken after the round has paid its own rewards, so the difference below is
  // the milestone alone.
  const int coins = CurrencyManager::Instance->Coins(), flowers = CurrencyManager::Instance->Flowers();
  Play("tap #mileStone/claimButton\nabsent #missionsPUP 5\nwait 1");
  EXPECT_EQ(CurrencyManager::Instance->Coins(), coins + 500);
  EXPECT_EQ(CurrencyManager::Instance->Flowers(), flowers + 10);

  Play("relaunch\nuntil #Lobby_MENU 30\nwait 5");
  // The window is opened from code, and the missing claim button shows that the claim outlived the
  // relaunch.
  ui::MenuManager::Instance->OpenPopup("missionsPUP");
  Play("until #missionsPUP\nwait 1\nabsent #mileStone/claimButton");
  EXPECT_EQ(Missions().GetTotalCollectedItems(), 100);
  EXPECT_EQ(CurrencyManager::Instance->Coins(), coins + 500);

  // Progress belongs to the mission's id, so a new id starts again from zero although the items
  // are the same.
  Play("set /mission/missionID \"test-2\"\nrelaunch\nuntil #Lobby_MENU 30\nwait 2");
  EXPECT_EQ(Missions().GetTotalCollectedItems(), 0);
}

TEST_F(Mission, ARoundThatEndsBeforeItsSummaryAddsItsItemsAtTheNextLaunchOnce) {
  SignIn(kMission);
  StartRound({.bingos = 1});
  for (int item = 0; item < 100; ++item) Manager().RecordMissionItem(item % 2);
  Manager().RecordBingo({.LocalPlayer = true});
  Manager().ForceEndCountdown();
  // The game closes before the summary opens, and the next launch pays the round.
  for (int launch = 0; launch < 2; ++launch) {
    // The first launch adds the waiting items. The second must find none left, or the total would
    // be 200.
    Play("relaunch\nuntil #Lobby_MENU 30\nwait 5");
    EXPECT_EQ(Missions().GetTotalCollectedItems(), 100) << launch;
    EXPECT_EQ(Missions().GetMissionItems()[1].CurrentAmount, 50) << launch;
  }
  EXPECT_TRUE(Missions().CheckAnyClaimableReward());
}

TEST_F(Mission, AnEndedOrUnreadableEndDateDisablesIt) {
  // The second date lies in the future but is not in the month/day/year form with a time, so it is
  // treated like a mission that has ended.
  for (const char* date : {"01/01/2001 00:00:00", "2099-01-01"}) {
    // This line runs after the mission has been set, so it replaces only the end date.
    SignIn(std::string(kMission) + "set /mission/missionEndDate \"" + date + "\"");
    EXPECT_FALSE(Missions().IsMissionAvailable()) << date;
    StartRound({.cards = 2});
    EXPECT_EQ(MissionLoot(2), 0) << date;
    EXPECT_EQ(Missions().GetTimeOneDayBeforeMissionEnds(), engine::Time::UnixSeconds()) << date;
    // Closes the game so that the next date starts with a new one.
    driver.reset();
  }
}

}  // namespace
