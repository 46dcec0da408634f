#include <fmt/core.h>

#include <algorithm>

#include "bingo/powerups/powerup_storage.h"
#include "bingo/summary/round_summary_menu.h"
#include "engine/system/prefs.h"
#include "player/player_manager.h"
#include "player/wallet/currency_manager.h"
#include "support/round_test.h"

namespace {

/// Finishes rounds whose tally the test has written itself.
class RoundSummary : public RoundTest {
 protected:
  void SetUp() override {
    Launch();
    Play("set /todayRewards/doublePaymentVideoCount 0\ninclude steps/to-lobby.play");
    StartRound({});
    Manager().RecordCoinsReward(50);
    Manager().RecordFlowersReward(4);
  }

  void Finish() {
    Manager().ForceEndCountdown();
    Play("until #RoundSummary_MENU");
  }

  static RoundSummaryMenu& Summary() { return Get<RoundSummaryMenu>("roundSummary"); }
  static std::pair<int, int> Wallet() {
    return {CurrencyManager::Instance->Coins(), CurrencyManager::Instance->Flowers()};
  }
};

TEST_F(RoundSummary, DoublersShowWhatTheyPaidAndASecondShowingPaysNothing) {
  Manager().RecordBingoReward(0);
  Manager().RecordDaubReward();
  Manager().SetPayoutMultiplier(2);
  Manager().SetDaubXPMultiplier(2);
  const SessionRewards tally = Manager().GetSessionRewards();
  Finish();
  const int coins = 50 + 2 * tally.BingoCoins;
  EXPECT_EQ(Wallet(), std::pair(1500 + coins, 30 + 10));
  EXPECT_EQ(PlayerManager::Instance->XP(), tally.BingoXP + 6);
  Play("expect #daubXPCard/rewardText \"6 XP\"\nexpect #totalFlowersTXT \"10\" 20\nexpect #totalCoinsTXT \"" +
       std::to_string(coins) + "\"\nuntil #CardSelection_MENU");

  ui::MenuManager::Instance->OpenMenu("RoundSummary_MENU");
  Wait(20);
  EXPECT_EQ(Wallet(), std::pair(1500 + coins, 30 + 10));
}

TEST_F(RoundSummary, AVideoDuringTheDisplayPaysOnceAndASkipAfterItLeavesOnce) {
  Manager().RecordGiftboxReward();
  Finish();
  const auto [coins, flowers] = Wallet();
  Summary().DoublePaymentAdWatched();
  Summary().DoublePaymentAdWatched();
  EXPECT_EQ(Wallet(), std::pair(2 * coins - 1500, 2 * flowers - 30));
  Play("expect #totalCoinsTXT \"" + std::to_string(2 * (coins - 1500)) + "\" 2");

  Summary().FastForward();
  ui::MenuManager::Instance->OpenMenu("Lobby_MENU");
  Wait(20);
  EXPECT_TRUE(ui::MenuManager::Instance->IsOpen("Lobby_MENU"));
}

TEST_F(RoundSummary, TheBackKeySkipsAndLetsTheLevelUpPopupGo) {
  for (int daub = 0; daub < 60; ++daub) Manager().RecordDaubReward();
  Finish();
  Play("wait 1\nabsent #levelUpPUP\nback\nuntil #levelUpPUP 1");
}

TEST_F(RoundSummary, TheHeaderShowsTheLevelUpPrizeOnlyWhenItsCollectLands) {
  // The first level pays these as soon as it is finished, while its popup waits for the summary to close.
  constexpr int kPrizeCoins = 200, kPrizeFlowers = 10;
  for (int daub = 0; daub < 60; ++daub) Manager().RecordDaubReward();
  Finish();
  Summary().DoublePaymentAdWatched();
  const auto [coins, flowers] = Wallet();
  const auto header = [](int shownCoins, int shownFlowers) {
    return fmt::format("expect #header/coinsTXT \"{}\" 3\nexpect #header/flowersTXT \"{}\" 3\n", shownCoins,
                       shownFlowers);
  };
  Play(header(coins - kPrizeCoins, flowers - kPrizeFlowers) + "until #levelUpPUP 20\nwait 1\n" +
       header(coins - kPrizeCoins, flowers - kPrizeFlowers) + "tap \"Collect\"\n" + header(coins, flowers));
}

TEST_F(RoundSummary, TheRevealShowsOnlyThePowerupsOfItsOwnBoxes) {
  PowerupStorage::Instance->giftPowerupList.assign(3, PowerUpTypes::Wild);
  const RoundReceipt receipt = PayRound({.Giftboxes = 40}, 0);
  ASSERT_GT(receipt.paid.powerups, 0);
  EXPECT_EQ(std::ssize(receipt.giftPowerups), receipt.paid.powerups);
  EXPECT_EQ(std::ranges::count(receipt.giftPowerups, PowerUpTypes::Wild), 0);
}

TEST_F(RoundSummary, CountsEveryObjectButStoresOnlyThoseTheRoomLacks) {
  engine::Prefs::SetInt("ROOM_0_HOG_COLLECTED_OBJECTS", 14);
  for (int object = 0; object < 5; ++object) Manager().RecordHOGObjectReward();
  Finish();
  Play("expect #totalHOGObjectTXT \"5\"\nexpect #hogObjectsProgressTXT \"16/16\"");
}

}  // namespace
