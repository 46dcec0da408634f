/*
 * Checks how PowerupStorage keeps the player's power-ups on the device and in step with the
 * account. Each test starts with an empty inventory, makes grants of different kinds, and often
 * relaunches, so that what comes back is what the login delivers. The on-screen counter is checked
 * separately from the stored amounts, since it waits for the animation.
 */
#include "bingo/powerups/powerup_storage.h"

#include "backend/network_manager.h"
#include "engine/system/prefs.h"
#include "engine/ui/text.h"
#include "player/player_manager.h"
#include "support/round_test.h"

namespace {

class Inventory : public RoundTest {
 protected:
  void SetUp() override { SignIn("set /newAccount/powerups {}"); }
  static PowerupStorage& Storage() { return *PowerupStorage::Instance; }
  static std::string Counter() { return Get<ui::Text>("powerupsTXT").GetText(); }

  void Relaunch() {
    // The pause gives a pending save time to reach the server before the game restarts.
    Wait(1);
    Play("relaunch\nuntil #Lobby_MENU");
  }
};

TEST_F(Inventory, KeepsKnownGrantsUnderTheCataloguesIdAcrossARelaunch) {
  // The two spellings differ in case and merge into 3 under the catalogue's id, while the unknown
  // id is dropped. The gift list holds one entry per piece granted for the level, and none for the
  // bet upgrade.
  Storage().AddPowerups({{"doubleDaub", 2}, {"laser", 5}, {"DoubleDaub", 1}}, {.reason = Reason::LevelUp});
  Storage().AddSpecificPowerups("giftBox", 1, {.reason = Reason::BetLevelUpgrade});
  EXPECT_EQ(Storage().giftPowerupList, std::vector(3, PowerUpTypes::DoubleDaub));
  EXPECT_EQ(engine::Prefs::GetInt("POWERUP_doubleDaub_COUNT"), 3);
  // The second use finds nothing left, and the amount has to stop at 0 instead of going to -1.
  for (int use = 0; use < 2; ++use) Storage().PowerupUsed("giftBox");

  Relaunch();
  EXPECT_EQ(Storage().GetPlayerPowerups(), (PowerupCounts{{"doubleDaub", 3}, {"giftBox", 0}}));
  EXPECT_EQ(Counter(), "3");
}

TEST_F(Inventory, ABoughtGrantIsNotSavedAndAFailedSaveIsMadeUpForByTheNext) {
  // A bought grant is not sent by this call, so after the relaunch the account still has none.
  Storage().AddPowerupsWithAnimationBought({{"singleDaub", 4}}, {}, {.reason = Reason::BuyingBundle});
  Relaunch();
  EXPECT_EQ(Storage().GetTotalPowerupsCount(), 0);

  Play("fail SavePowerupsCollection");
  Storage().AddSpecificPowerups("singleDaub", 2, {.reason = Reason::LevelUp});
  Play("wait 1\nfail none");
  // This save has to carry the two pieces whose own save failed as well: 2 + 1 = 3 after the
  // relaunch.
  Storage().AddSpecificPowerups("giftBox", 1, {.reason = Reason::LevelUp});
  Relaunch();
  EXPECT_EQ(Storage().GetTotalPowerupsCount(), 3);
}

TEST_F(Inventory, WhatTheBackendIsAskedToAddReachesItsCollectionAndNotTheDevices) {
  const engine::Object scope;
  int answers = 0;
  // The callback holds answers by reference and is tied to scope, so both are declared before the
  // call and outlive the wait.
  Storage().AddToBackendCollection({{"singleDaub", 3}, {"wild", 1}}, {&scope, [&answers] { ++answers; }});
  Wait(1);
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(Storage().GetTotalPowerupsCount(), 0) << "the device grants them itself";
  Relaunch();
  EXPECT_EQ(Storage().GetPlayerPowerups(), (PowerupCounts{{"singleDaub", 3}, {"wild", 1}}));
}

TEST_F(Inventory, ReadsBothFormsOfTheAccountsCollection) {
  // The older form is a list of amounts by position. When the newer collection is present it wins,
  // its entry without an id is skipped, and ids that differ in case add up to 3. The second login
  // also replaces the first account's amounts instead of adding to them.
  const std::pair<const char*, PowerupCounts> accounts[] = {
      {R"({"powerups": {"powerupsCount": [3, 0, 1]}})",
       {{"singleDaub", 3}, {"giftBox", 0}, {"coinBonus", 1}}},
      {R"({"powerupsCollection": [{"ID": "DoubleDaub", "Amount": 2}, {"Amount": 9}, {"ID": "doubleDaub", "Amount": 1}],
           "powerups": {"powerupsCount": [3]}})",
       {{"doubleDaub", 3}}}};
  for (const auto& [json, owned] : accounts) {
    Networking::IAccountDetailsData details;
    details.ScriptData = Networking::NetworkRequestData(json);
    PlayerManager::Instance->OnPlayerLogin.Raise(details, /*explicitLinking=*/true);
    EXPECT_EQ(Storage().GetPlayerPowerups(), owned);
  }
}

TEST_F(Inventory, DrawsFromTheGroupsThatWereAskedFor) {
  std::array<int, 4> byRarity{};
  for (const auto& [id, count] : Storage().GetRandomPowerups(20, 3, 0, 2))
    byRarity.at(Storage().GetPowerupRarity(id)) += count;
  EXPECT_EQ(byRarity, (std::array{20, 3, 0, 2}));
  // 500 draws are enough to bring up every available id, and the result has one entry for each.
  // Drawing alone must not grant anything.
  EXPECT_EQ(Storage().GetRandomCategorizedPowerups(500).size(), Storage().GetAvailablePowerups().size());
  EXPECT_EQ(Storage().GetTotalPowerupsCount(), 0);
}

TEST_F(Inventory, TheCounterWaitsForTheIconsAndAFakeGrantAddsNothing) {
  // Nothing shows after one second, as the icons have not landed. The fake grant plays its
  // animation too, but the counter ends at 7 and not at 16.
  Storage().AddRandomPowerupsWithAnimation({.common = 7}, {nullptr, 0.5F}, {.reason = Reason::LevelUp});
  Wait(1);
  EXPECT_EQ(Counter(), "0");
  Storage().AddPowerupsWithAnimation({{"giftBox", 9}}, {}, {}, /*fake=*/true);
  Wait(2);
  EXPECT_EQ(Counter(), "7");
}

}  // namespace
