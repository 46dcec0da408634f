/*
 * Runs the game through play scripts and checks what the daily rewards, the wheel and the round
 * summary pay. Script lines given at sign-in set the server's data first; the tests then tap or
 * call into the game, wait for it to settle, and read wallet, stores and screen.
 */
#include <fmt/core.h>

#include <algorithm>

#include "app/play/screen_reader.h"
#include "bingo/powerups/powerup_storage.h"
#include "engine/system/prefs.h"
#include "meta/daily/daily_rewards.h"
#include "meta/daily/spinning_wheel.h"
#include "player/wallet/currency_manager.h"
#include "server_support/server_process.h"
#include "server_support/temp_folder.h"
#include "support/round_test.h"

namespace {

using app::ScreenReader;

// Reads the balance at the moment of the call, so callers take it before and after a payment and
// compare the difference.
int Coins() { return CurrencyManager::Instance->Coins(); }

using DailyBonus = RoundTest;

TEST_F(DailyBonus, TheWheelStopsOnThePrizeThatItPays) {
  constexpr int kSlots = 12, kSpins = 15;
  std::string slots;
  // Slot n pays n coins, so each amount occurs once and the coins gained identify the slot that
  // was drawn.
  for (int slot = 1; slot <= kSlots; ++slot) {
    slots += fmt::format(R"({}{{"rewardType": "Coins", "amount": {}, "pickRate": 0.0833}})",
                         slot > 1 ? "," : "", slot);
  }
  SignIn("set /spinningWheelData [" + slots + "]");
  Play("tap #wheelBTN\nwait 1");
  for (int spin = 0; spin < kSpins; ++spin) {
    const int before = Coins();
    // An extra spin leaves the daily one unused, which the last check of this test relies on after
    // 15 spins.
    NodeWithId("dailySpinPUP").GetInParents<SpinningWheel>()->Spin(/*isExtraSpin=*/true);
    Wait(10);
    const auto counts = ScreenReader::Find("#wheel/countTXT");
    // This must stop the test on a wrong count, because taking the minimum of an empty list is
    // undefined.
    ASSERT_EQ(counts.size(), kSlots);
    const engine::Node* atPointer =
        std::ranges::min(counts, {}, [](const engine::Node* node) { return node->Position().y; });
    EXPECT_EQ(ScreenReader::TextOf(*atPointer), std::to_string(Coins() - before));
  }
  EXPECT_TRUE(DailyRewards::Instance->IsSpinAvaliable());
}

TEST_F(DailyBonus, TheWheelPaysPowerupsAndAutoDaubs) {
  // The wheel gets a single prize, so the draw is certain. New accounts start without powerups, so
  // the amount found afterwards is the prize alone.
  const auto win = [this](const std::string& reward) {
    SignIn(R"(set /newAccount/powerups null
              set /spinningWheelData [{"amount": 3, "pickRate": 1, "rewardType": ")" +
           reward + R"("}])");
    Play("tap #wheelBTN\ntap #spinButton\nwait 10");
  };
  win("DoubleDaub");
  EXPECT_EQ(PowerupStorage::Instance->GetPowerupAmount("doubleDaub"), 3);
  win("AutoDaubRounds");
  EXPECT_EQ(engine::Prefs::GetInt("FREE_AUTO_DAUBS"), 3);
}

TEST_F(DailyBonus, AnAnswerOlderThanAClaimDoesNotOfferItAgain) {
  SignIn();
  Play("tap #DailyBonusBTN\nwait 3\ndelay GetAvailableDailyRewards 2");
  // The request has to leave before the tap: its delayed answer then describes the time before the
  // claim and arrives after it, during the wait.
  DailyRewards::Instance->FetchDailyRewardsData();
  Play("tap #coinsCollectButton\nwait 6\nabsent #coinsCollectButton");
}

TEST_F(DailyBonus, FlowersGrowByTheServersClock) {
  const server_support::TempFolder folder;
  const server_support::ServerProcess server(folder.Path());
  Launch({.serverUrl = server.Url()});
  Play("include steps/sign-in.play\nwait 1\nrelaunch 5\nuntil #Lobby_MENU 30\nwait 1");
  EXPECT_EQ(DailyRewards::Instance->FlowersAvailable(), 1);
  // The driver belongs to the fixture and would outlive the local server and folder, so the game
  // is closed here first.
  driver.reset();
}

TEST_F(DailyBonus, TheSummaryWaitsForItsVideoOnlyWhileOneIsLeft) {
  SignIn("set /todayRewards/doublePaymentVideoCount 1\nset /levelRewards null");
  const int before = Coins();
  StartRound({.bingos = 99});
  Manager().RecordBingo({.LocalPlayer = true});
  Play("until #RoundSummary_MENU\nwait 40\nuntil #SummaryPinkSkipBTN");
  const int paid = Coins() - before;
  // Without this check a round that paid nothing would pass the doubling below, as twice zero is
  // zero.
  ASSERT_GT(paid, 0);
  Play(R"(tap #doublePaymentAdsBTN/videoWatchButton
          tap #AdsUIEG/okBTN
          absent #RoundSummary_MENU 5)");
  EXPECT_EQ(Coins() - before, 2 * paid);

  // The only video was used above, so this summary has no video button and must close without a
  // tap.
  StartRound({.bingos = 99});
  Manager().RecordBingo({.LocalPlayer = true});
  Play("until #SummaryGreenSkipBTN\nabsent #doublePaymentAdsBTN\nabsent #RoundSummary_MENU 40");
}

}  // namespace
