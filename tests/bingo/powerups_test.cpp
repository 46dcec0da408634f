/*
 * Checks the power-up bar during a round: daubs fill a charge, firing spends one owned power-up,
 * and a cooldown follows in which daubs do not count. Begin sets up the account and server tuning
 * before starting the round, because both have to be in place by then. ChargeAndFire covers the
 * usual cycle, and tests that need another threshold daub by themselves. Effects such as extra
 * daubs arrive after a delay, so several tests wait before looking at the cards.
 */
#include "bingo/cards/card_slot.h"
#include "bingo/powerups/powerup_storage.h"
#include "bingo/powerups/powerups_manager.h"
#include "engine/ui/button.h"
#include "player/player_manager.h"
#include "player/wallet/currency_manager.h"
#include "support/round_test.h"

namespace {

class Powerups : public RoundTest {
 protected:
  /// Starts a round for a player who owns those power-ups.
  void Begin(const std::string& owned, const Choice& choice, const std::string& setup = {}) {
    // The extra setup comes last, so it can replace the cooldown of 10 given here.
    SignIn("set /cooldownSpeed 10\nset /newAccount/powerups " + owned + "\n" + setup);
    StartRound(choice);
  }

  /// Daubs slots of the first card that cannot complete a line between them.
  static void Daub(int count) {
    // Each row, column and diagonal lacks at least one of these slots; the top row, for example,
    // misses 0 and 4. Daubed slots are skipped, so Daub(2) and then Daub(1) take 1, 2 and 3. The
    // list has 14 slots, and a larger total silently daubs fewer.
    for (const int slot : {1, 2, 3, 5, 6, 8, 9, 10, 14, 15, 17, 19, 21, 23}) {
      if (Card(0).GetSlot(slot).IsDaubed()) continue;
      if (count-- > 0) Card(0).Daub(slot, false, false, true);
    }
  }
  static void ChargeAndFire() {
    Daub(3);
    Bar().FireNextPowerup();
  }
  static PowerUpsManager& Bar() { return *PowerUpsManager::Instance; }
  static bool Charged() { return Get<ui::Button>("nextPUBTN").Interactable(); }
  static int Owned(const char* id) { return PowerupStorage::Instance->GetPowerupAmount(id); }
  // The free centre counts as daubed, so an untouched card gives 1.
  static int Daubed(int card) { return 25 - static_cast<int>(Card(card).GetNotDaubedSlots().size()); }
};

TEST_F(Powerups, DaubsChargeExceptDuringTheCooldownWhichFollowsTheCallersSpeed) {
  using enum BingoManager::AnnouncerSpeeds;
  SignIn("set /cooldownSpeed 10\nset /newAccount/powerups {\"coinBonus\": 9}");
  // The slow caller stretches the cooldown of 10 to 12 seconds and the fast one shortens it to 8.
  for (const auto& [speed, seconds] : {std::pair{Normal, 10}, {Slow, 12}, {Fast, 8}}) {
    SCOPED_TRACE(seconds);
    Manager().SetAnnouncerSpeed(speed);
    StartRound({});
    const int owned = Owned("coinBonus");
    Daub(2);
    // Two daubs of the needed three are no charge, so this must not use anything up.
    Bar().FireNextPowerup();
    EXPECT_EQ(Owned("coinBonus"), owned);
    Daub(1);
    Play("tap #nextPUBTN");
    EXPECT_EQ(Owned("coinBonus"), owned - 1);

    Wait(seconds - 0.3);
    // These three fall 0.3 seconds before the cooldown ends and must be lost. Had any of them
    // counted, the two daubs after it would already complete the charge.
    Daub(3);
    Wait(0.6);
    Daub(2);
    EXPECT_FALSE(Charged());
    Daub(1);
    EXPECT_TRUE(Charged());
    Manager().QuitSession();
  }
}

TEST_F(Powerups, ARoundPlaysOnTheBuiltInTuningWhenTheServerSendsNone) {
  std::string setup;
  for (const char* key : {"cooldownSpeed", "daubsNeededToFire", "priceInGame", "lootSettings", "rooms",
                          "gameplaySettings", "selectivePowerups", "allowMultiplayer"}) {
    setup += std::string("set /") + key + " null\n";
  }
  // The nulls come after Begin's own cooldown setting and remove it too, which is why 15 is read
  // below and not 10.
  Begin(R"({"giftBox": 2})", {}, setup);
  ChargeAndFire();
  EXPECT_EQ(Owned("giftBox"), 1);
  EXPECT_EQ(Bar().GetCooldown(), 15);
  EXPECT_EQ(Bar().powerupPriceInGame, 500);
  Play("daub\nuntil #RoundSummary_MENU");
}

TEST_F(Powerups, AutoDaubFiresByItself) {
  Begin(R"({"giftBox": 2})", {.autoDaub = true}, "set /daubsNeededToFire 2");
  Daub(2);
  EXPECT_EQ(Owned("giftBox"), 1);
  EXPECT_FALSE(Charged());
}

TEST_F(Powerups, DaubsReachEveryUnlockedCardOnAnyPageAndEarnNoExperience) {
  Begin(R"({"doubleDaub": 1})", {.cards = 4});
  Play("tap #maximizeButton");
  Card(1).LockCard();
  ChargeAndFire();
  const int experience = Manager().GetSessionRewards().DaubXP;
  Wait(1.1);
  // The first card has its centre, three daubs and two from the power-up. The locked card keeps
  // just its centre, and the other two have the centre and two daubs each.
  EXPECT_EQ((std::array{Daubed(0), Daubed(1), Daubed(2), Daubed(3)}), (std::array{6, 1, 3, 3}));
  EXPECT_EQ(Manager().GetSessionRewards().DaubXP, experience);
}

TEST_F(Powerups, ADaubStillOnItsWayAtAQuitMissesTheNextRound) {
  Begin(R"({"tripleDaub": 2})", {});
  ChargeAndFire();
  Manager().QuitSession();
  StartRound({});
  Wait(2);
  EXPECT_EQ(Daubed(0), 1);
  Daub(3);
  // The cooldown of 10 seconds could not have run out after a wait of 2, so charging again shows
  // that it was dropped with the old round.
  EXPECT_TRUE(Charged()) << "the cooldown has ended with its round";
}

TEST_F(Powerups, AMultiplierFiresOnceARoundAlsoAfterAPack) {
  Begin(R"({"doubleXP": 5})", {},
        R"(set /activePowerupsGroups {"commonPowerups": ["doublePayout"], "superPowerups": ["doubleXP"]})");
  ChargeAndFire();
  EXPECT_EQ(Manager().GetCurrentDaubXPMultiplier(), 2);
  // Four are still owned, but the multiplier has been used in this round and the bar offers
  // nothing.
  EXPECT_EQ(Bar().NextPowerupID(), "");

  Play("tap #buyPowerupsBTN\nwait 10");
  // The pack has brought the amount back from 4 to 5. Selecting the used multiplier has no effect,
  // so the next shot is the payout multiplier and the 5 stay untouched.
  Bar().SelectNextPowerup("doubleXP");
  EXPECT_EQ(Owned("doubleXP"), 5);
  ChargeAndFire();
  EXPECT_EQ(Manager().GetCurrentPayoutMultiplier(), 2);

  Manager().QuitSession();
  StartRound({});
  EXPECT_EQ(Bar().NextPowerupID(), "doubleXP");
}

TEST_F(Powerups, TheSummaryPaysForBothMultipliersAndAnInstantBingo) {
  // Coins from loot and gift boxes are set to 0, which leaves the bingo coins as the whole coin
  // payout.
  Begin(R"({"doubleXP": 1, "doublePayout": 1, "instantBingo": 1})", {},
        "set /lootSettings {\"giftBoxCoin\": 0, \"collectibleCoins\": 0}\nset /daubsNeededToFire 1");
  const int coins = CurrencyManager::Instance->Coins();
  for (const char* id : {"doubleXP", "doublePayout", "instantBingo"}) {
    Bar().SelectNextPowerup(id);
    Daub(1);
    // The wait outlasts the cooldown of 10 seconds, so the next daub charges again.
    Play("tap #nextPUBTN\nwait 10.1");
  }
  // Firing the instant bingo only puts an item on a card; it takes a daub on that slot to win the
  // bingo.
  for (int slot = 0; slot < 25; ++slot) {
    if (Card(0).GetSlot(slot).GetLootItem().itemType == LootItemType::InstantBingo)
      Card(0).Daub(slot, false, false, true);
  }
  const SessionRewards tally = Manager().GetSessionRewards();
  Play("until #RoundSummary_MENU");
  // With no bingo coins the doubled sum would hold trivially, so the test stops here in that case.
  ASSERT_GT(tally.BingoCoins, 0);
  EXPECT_EQ(CurrencyManager::Instance->Coins(), coins + 2 * tally.BingoCoins);
  EXPECT_EQ(PlayerManager::Instance->XP(), tally.BingoXP + 2 * tally.DaubXP);
}

TEST_F(Powerups, IdsThatTheCatalogueLacksStayOffTheBar) {
  Begin(R"({"laser": 9, "giftBox": 1})", {},
        R"(set /activePowerupsGroups {"commonPowerups": ["laser", "GiftBox", "giftBox"]})");
  // The unknown id gets no slot although nine are owned. The two spellings of the other id share
  // the single piece, so the bar is empty after one shot.
  EXPECT_EQ(Bar().SlotOf("laser"), nullptr);
  EXPECT_EQ(Bar().NextPowerupID(), "giftBox");
  ChargeAndFire();
  EXPECT_EQ(Bar().NextPowerupID(), "");
}

}  // namespace
