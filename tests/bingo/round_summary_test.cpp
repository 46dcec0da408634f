/*
 * Ends rounds with a known tally and checks what the summary pays, shows and saves. Each menu test
 * starts with 50 coins and 4 flowers already won, adds its own rewards through the manager, and
 * calls Finish to open the summary. By then the wallet has been paid; the display that follows
 * only presents it. An ended round is kept as an owed record until it is paid, so several tests
 * relaunch the game to see that it is paid once. The last test checks the text form of that record
 * without the game.
 */
#include <fmt/core.h>

#include <algorithm>

#include "bingo/powerups/powerup_storage.h"
#include "bingo/summary/owed_round.h"
#include "bingo/summary/round_summary_menu.h"
#include "engine/system/prefs.h"
#include "player/player_manager.h"
#include "player/wallet/currency_manager.h"
#include "support/round_test.h"
#include "support/watched_backend.h"

namespace {

/// Finishes rounds whose tally the test has written itself.
class RoundSummary : public RoundTest {
 protected:
  // The server setting comes before the steps to the lobby. The wallet holds 1500 coins and 30
  // flowers at this point, the base of the sums below.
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
  // The tally keeps the plain amounts and leaves the multipliers to the payout, so the expected
  // coins double the bingo's part here. The 50 looted coins are not doubled, nor is the bingo's
  // XP.
  const SessionRewards tally = Manager().GetSessionRewards();
  Finish();
  const int coins = 50 + 2 * tally.BingoCoins;
  EXPECT_EQ(Wallet(), std::pair(1500 + coins, 30 + 10));
  EXPECT_EQ(PlayerManager::Instance->XP(), tally.BingoXP + 6);
  Play("expect #daubXPCard/rewardText \"6 XP\"\nexpect #totalFlowersTXT \"10\" 20\nexpect #totalCoinsTXT \"" +
       std::to_string(coins) + "\"\nuntil #CardSelection_MENU");

  // Opened again with nothing owed, the summary has 20 seconds to run its display and must leave
  // the wallet alone.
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
  // The round paid coins - 1500, and the video pays that once more: a wallet of 1550 becomes 2 *
  // 1550 - 1500 = 1600. The second report of the same video adds nothing.
  EXPECT_EQ(Wallet(), std::pair(2 * coins - 1500, 2 * flowers - 30));
  Play("expect #totalCoinsTXT \"" + std::to_string(2 * (coins - 1500)) + "\" 2");

  Summary().FastForward();
  // The summary goes on to the card selection by itself. After a skip and a change of menu, a
  // leftover departure would pull the player out of the lobby within the 20 seconds.
  ui::MenuManager::Instance->OpenMenu("Lobby_MENU");
  Wait(20);
  EXPECT_TRUE(ui::MenuManager::Instance->IsOpen("Lobby_MENU"));
}

TEST_F(RoundSummary, TheBackKeySkipsAndLetsTheLevelUpPopupGo) {
  // Sixty daubs bring enough XP for the next level, whose popup has to wait behind the summary.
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
  // The wallet already holds the prize, so the header has to lag behind it by 200 coins and 10
  // flowers, both before the popup and while it is open, and catch up after the tap on Collect.
  Play(header(coins - kPrizeCoins, flowers - kPrizeFlowers) + "until #levelUpPUP 20\nwait 1\n" +
       header(coins - kPrizeCoins, flowers - kPrizeFlowers) + "tap \"Collect\"\n" + header(coins, flowers));
}

TEST_F(RoundSummary, TheRevealShowsOnlyThePowerupsOfItsOwnBoxes) {
  // The three Wilds stand for gifts from before. A receipt read from the whole list would include
  // them and be three longer than the number paid.
  PowerupStorage::Instance->giftPowerupList.assign(3, PowerUpTypes::Wild);
  const RoundReceipt receipt = PayRound({.Giftboxes = 40}, 0, OpenGiftboxes(40, true));
  // Without at least one powerup from the 40 boxes the two checks below would pass on an empty
  // list.
  ASSERT_GT(receipt.paid.powerups, 0);
  EXPECT_EQ(std::ssize(receipt.giftPowerups), receipt.paid.powerups);
  EXPECT_EQ(std::ranges::count(receipt.giftPowerups, PowerUpTypes::Wild), 0);
}

TEST_F(RoundSummary, CountsEveryObjectButStoresOnlyThoseTheRoomLacks) {
  // With 14 of 16 objects stored, five more would make 19. The summary still counts five found,
  // but the stored progress stops at 16.
  engine::Prefs::SetInt("ROOM_0_HOG_COLLECTED_OBJECTS", 14);
  for (int object = 0; object < 5; ++object) Manager().RecordHOGObjectReward();
  Finish();
  Play("expect #totalHOGObjectTXT \"5\"\nexpect #hogObjectsProgressTXT \"16/16\"");
}

TEST_F(RoundSummary, AnEndedRoundIsOwedUntilTheSummaryOrElseTheNextLoginPaysItOnce) {
  Manager().RecordBingoReward(0);
  Manager().RecordGiftboxReward();
  Manager().ForceEndCountdown();
  // Loot that lands after the end still counts.
  Manager().RecordCoinsReward(20);
  // Read after the late coins, so the comparison with the record shows that they were saved too.
  const SessionRewards tally = Manager().GetSessionRewards();
  const auto owed = OwedRound::Load();
  ASSERT_TRUE(owed);
  EXPECT_EQ(owed->tally, tally);
  ASSERT_EQ(owed->giftboxes.size(), 1U);
  EXPECT_EQ(owed->userId, PlayerManager::Instance->UserID());

  // The game closes before the summary opens.
  Play("relaunch\nuntil #Lobby_MENU\nwait 3");
  EXPECT_FALSE(OwedRound::Load());
  // The boxes' contents are fixed in the record, so the expected sum can be worked out from the
  // copy loaded before the relaunch.
  const Payout payout = RoundPayout(tally, SumOf(owed->giftboxes));
  const auto paid = Wallet();
  EXPECT_EQ(paid, std::pair(1500 + payout.coins, 30 + payout.flowers));
  EXPECT_EQ(PlayerManager::Instance->XP(), payout.bingoXP);
  // A second login finds nothing owed, and the wallet must stay as it is.
  Play("expect #coinsTXT \"" + std::to_string(paid.first) + "\"\nrelaunch\nuntil #Lobby_MENU\nwait 3");
  EXPECT_EQ(Wallet(), paid);
}

TEST_F(RoundSummary, ARoundPaidByItsSummaryIsNoLongerOwed) {
  Finish();
  // The record is gone as soon as the summary is open, so closing the game during the display
  // cannot lead to a second payment.
  EXPECT_FALSE(OwedRound::Load());
  const auto paid = Wallet();
  Play("relaunch\nuntil #Lobby_MENU\nwait 3");
  EXPECT_EQ(Wallet(), paid);
}

TEST_F(RoundSummary, ThePayoutMakesEverySaveInItsFrameAndSavesALevelBeforeItsRewards) {
  Manager().RecordBingoReward(0);
  for (int daub = 0; daub < 60; ++daub) Manager().RecordDaubReward();
  WatchedBackend& backend = WatchedBackend::Install();
  // Answers are held back for 30 seconds, so a save that waited for an earlier answer would not
  // have been sent when the checks run.
  Play("delay all 30");
  Finish();
  ASSERT_EQ(PlayerManager::Instance->Level(), 2);

  // Nothing has been answered yet, and the last save already holds the level and experience after both
  // grants.
  const auto saves = backend.Sent("SaveTrackedData");
  const auto levelSave = std::ranges::find_if(saves, [](const Networking::NetworkData& save) {
    const Networking::NetworkRequestData totals(save.GetString("Data").value_or(""));
    return totals.GetInt("Level") == 2 && totals.GetInt("XP") == PlayerManager::Instance->XP();
  });
  ASSERT_NE(levelSave, saves.end());
  // Gives the index in the common order of the nth call of that name, counted from 0, or -1 if
  // there are fewer. It makes calls of different names comparable.
  const auto position = [&](const std::string& call, std::ptrdiff_t nth) {
    std::ptrdiff_t seen = -1;
    for (std::size_t index = 0; index < backend.order.size(); ++index) {
      if (backend.order[index] == call && ++seen == nth) return static_cast<std::ptrdiff_t>(index);
    }
    return std::ptrdiff_t{-1};
  };
  // The distance from the first save is the ordinal that position expects.
  const auto levelSaved = position("SaveTrackedData", levelSave - saves.begin());
  // The level's coins and flowers are the last credits of the payout.
  const auto levelPaid = position("AddCurrency", std::ssize(backend.Sent("AddCurrency")) - 2);
  EXPECT_LT(levelSaved, levelPaid);
}

TEST(OwedRoundRecord, ReadsBackWhatItWroteAndNothingDamaged) {
  const OwedRound owed{.tally = {.DaubXP = 9, .BingoCoins = 200, .Giftboxes = 2, .PayoutMultiplier = 2},
                       .giftboxes = {{.outputItems = ChestOutputItems::Powerups, .powerups = 2},
                                     {.outputItems = ChestOutputItems::Coins, .coins = 50}},
                       .bingos = 1,
                       .roomIndex = 3,
                       .specialRoom = true,
                       .userId = "A1"};
  const std::string written = WriteOwedRound(owed);
  const auto read = ReadOwedRound(written);
  ASSERT_TRUE(read);
  // Comparing the written text covers the whole record at once; the lines after it look at single
  // fields.
  EXPECT_EQ(WriteOwedRound(*read), written);
  EXPECT_EQ(read->tally, owed.tally);
  EXPECT_EQ(read->giftboxes.at(0).powerups, 2);
  EXPECT_EQ(read->giftboxes.at(1).outputItems, ChestOutputItems::Coins);

  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = written;
    // If the text to replace is not found, replace throws, so a renamed key fails the test instead
    // of leaving the record undamaged.
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  for (const std::string& damaged :
       {std::string(), written.substr(0, written.size() / 2), std::string("[]"),
        replaced("\"daubXP\":9", "\"daubXP\":-9"), replaced("\"bingos\":1", "\"bingos\":\"1\""),
        replaced("\"kind\":2", "\"kind\":9"), replaced(",\"userId\":\"A1\"", "")}) {
    // Refused are empty, cut off and wrongly shaped texts, a negative amount, a number given as
    // text, an unknown kind and a missing user.
    EXPECT_FALSE(ReadOwedRound(damaged)) << damaged;
  }
}

}  // namespace
