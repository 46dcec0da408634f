/*
 * Plays the shop through scripted taps in the running game, then checks the texts on screen, the
 * booster's state and the files in the data folder. The fixture's tests sign in first, and their
 * later script lines go on in the same game, so the steps of a test depend on their order. The
 * countdown test needs no game and calls the two formatters directly.
 */
#include <algorithm>

#include "backend/results.h"
#include "bingo/cards/card_slot.h"
#include "engine/system/files.h"
#include "shell/localization/localization_manager.h"
#include "store/booster/auto_hint_timer.h"
#include "store/booster/shop_booster_manager.h"
#include "store/purchases/conf.h"
#include "store/purchases/store_products.h"
#include "support/game_test.h"

namespace {

TEST(StoreCountdowns, ChangeTheirFormWithTheSpan) {
  // Minutes round up, so 90 seconds give 02m, while hours beside days round down: 200000 seconds
  // are 2 days and 27200 seconds, about 7.6 hours, shown as 7. Exactly 3600 seconds still reads
  // 60m.
  const struct {
    int seconds;
    const char *offer, *booster;
  } cases[] = {{0, "00s", "00:00"},        {59, "59s", "59s"},         {60, "01m", "01m"},
               {90, "02m", "02m"},         {3600, "60m", "60m"},       {3660, "1h 01m", "1h 01m"},
               {86400, "1d 00h", "1d 0h"}, {200000, "2d 07h", "2d 7h"}};
  for (const auto& [seconds, offer, booster] : cases) {
    EXPECT_EQ(Conf::GetTime(seconds), offer);
    EXPECT_EQ(AutoHintTimer::GetTimeCount(seconds), booster);
  }
}

class ShopTest : public GameTest {
 protected:
  // The setup runs before the sign-in steps, so a failing request or changed setting is already in
  // force during them.
  void SignIn(const std::string& setup = {}) {
    Launch();
    Play(setup + "\ninclude steps/empty-pockets.play\nwait 2");
  }
  /// Lets the round call numbers for a while.
  bool AHintShows() {
    Wait(45);
    return std::ranges::any_of(engine::Scenes::FindAll<CardSlot>(),
                               [](const auto& slot) { return slot->IsHinted(); });
  }
  // A missing file reads as empty text, which is not the "[]" expected of an emptied list.
  static std::string Read(const char* name) {
    return engine::Files::Read(engine::Files::Data(name)).value_or("");
  }
};

TEST_F(ShopTest, EachBoosterCardIsAStoreProductAndTheServersBooster) {
  SignIn();
  using Json = Networking::NetworkRequestData;
  const auto asset = [](const char* name) {
    return Json(engine::Files::Read(engine::Files::Asset(name)).value());
  };
  std::vector<std::string> served = asset("server/settings.json").Child("shopData").Strings("boosterItemID");
  // The page has no product card for the free booster. The last comparison covers order and count
  // too, so leaving its id in would fail the test.
  std::erase_if(served, [](const std::string& id) { return id.find("auto_hint_free") != std::string::npos; });
  const Json store = asset("data/store.json");
  const Json revenue = asset("data/revenue_events.json");
  std::vector<std::string> cards;
  for (const engine::Ref<ProductCard>& card : NodeWithId("boosterPage").GetAllInChildren<ProductCard>()) {
    cards.push_back(*card->ProductID);
    EXPECT_TRUE(store.Child("products").ContainsKey(cards.back())) << cards.back();
    EXPECT_TRUE(revenue.ContainsKey(cards.back())) << cards.back();
  }
  EXPECT_EQ(cards, served);
}

TEST_F(ShopTest, APurchaseStaysPendingUntilTheBackendHasDecidedOrWhileItsProductIsUnknown) {
  constexpr const char* kFile = "pending_purchases.json";
  const std::string buy =
      "\ntap #addCoinsBTN\ntap #coin_pack_1/buyBTN\ntap #storeBuy\ntap #purchaseFailedPUP/okBTN\n";
  SignIn();
  // A refused receipt counts as a decision, so nothing stays pending although the purchase failed.
  Play("set /receipts/packageName \"another.game\"" + buy);
  EXPECT_EQ(Read(kFile), "[]");

  // Now the validation request itself fails, which decides nothing, so the entry must stay in the
  // file.
  Play("fail ValidateReceipt" + buy + "fail none");
  std::string pending = Read(kFile);
  const std::string id = "\"coin_pack_1\"";
  ASSERT_NE(pending.find(id), std::string::npos);
  pending.replace(pending.find(id), id.size(), "\"mystery\"");
  engine::Files::Write(engine::Files::Data(kFile), pending);
  Play("include steps/come-back.play\nexpect #coinsTXT \"1500\"");
  EXPECT_EQ(Read(kFile), pending);

  // A damaged file is set aside, what can be read of it stays pending, and the player hears of the rest.
  const auto restoreFrom = [this](const std::string& text) {
    engine::Files::Write(engine::Files::Data(kFile), text);
    Play(
        "relaunch\nuntil #purchaseNotRestoredPUP 20\ntap #purchaseNotRestoredPUP/okBTN\ninclude "
        "steps/back-to-lobby.play");
    const auto names = engine::Files::List(engine::Files::Data());
    return std::ranges::count_if(names, [&](const std::string& name) {
      return name.starts_with("pending_purchases.json.damaged-") && Read(name.c_str()) == text;
    });
  };
  // Replacing the closing bracket with a second entry, whose productId is a number, leaves one
  // readable entry and one unreadable. The copy set aside must match the damaged text byte for
  // byte, so copies from other calls are not counted.
  EXPECT_EQ(restoreFrom(pending.substr(0, pending.rfind(']')) + R"(,{"productId": 5}])"), 1);
  EXPECT_EQ(Read(kFile), pending);
  EXPECT_EQ(restoreFrom("[{"), 1);
  // Brackets nested 100000 deep must be handled as damage too, without exhausting the parser's
  // stack.
  EXPECT_EQ(restoreFrom(std::string(100000, '[') + std::string(100000, ']')), 1);
  Play("set /receipts/packageName \"game.plumvale\"\ninclude steps/come-back.play");
  // The accepted purchase adds 5000 coins to the 1500 seen earlier.
  Play("tap #addCoinsBTN\ntap #coin_pack_1/buyBTN\ntap #storeBuy\nexpect #coinsTXT \"6500\"");
  EXPECT_EQ(Read(kFile), "[]");
}

TEST_F(ShopTest, DiscountsAndMissingPricesFollowTheLanguage) {
  SignIn(R"(set /shopBundles/superBundle/bundlePercentageOff 35
            set /shopBundles/superBundle/bundleProductID "mystery")");
  Play(R"(tap #bundlesBTN
          expect #SuperBundle/PercentageOffTXT "35% OFF")");
  // The bundles page stays open here, so its texts must change in place.
  LocalizationManager::Instance->ChangeSelectedLanguage(1);
  Play(R"(expect #SuperBundle/PercentageOffTXT "35% DTO."
          expect #SuperBundle/PriceTXT "Cargando...")");
}

TEST_F(ShopTest, TheBoosterKeepsItsTimeWithoutTheServersClockAndThroughAnEmptyAnswer) {
  SignIn("fail GetCurrentTime");
  ShopBoosterManager& booster = *ShopBoosterManager::Instance;
  booster.SetEndTimeofDay("1.8e9");
  Play(
      "tap #boosterBarBTN\ntap #boosterInfoOK\ntap #freeBoosterDisplay/buyBTN\ntap #boosterRewardOK\nabsent "
      "#boosterReward 10");
  // The empty answer must neither show a reward nor disturb the running time.
  booster.BoosterBought({});
  Play("wait 2\nabsent #boosterReward\nexpect #boosterPage/boosterTimeTXT \"30m\"");
  EXPECT_TRUE(booster.boosterIsActive);
  // 1800 seconds are the booster's whole 30 minutes, so it must have run out on return.
  Play("minimise 1800\nwait 2");
  EXPECT_FALSE(booster.boosterIsActive);
}

TEST_F(ShopTest, OnlyTheBoosterTurnsTheRoundsHintsOn) {
  SignIn();
  Play("include steps/start-round.play");
  // Without this first round, hints that were always on would pass the last check.
  EXPECT_FALSE(AHintShows());
  Play("include steps/come-back.play");
  Play("tap #boosterBarBTN\ntap #boosterInfoOK\ntap #freeBoosterDisplay/buyBTN\ntap #boosterRewardOK");
  Play("tap #Shop_PUP/closeBTN\ninclude steps/start-round.play");
  EXPECT_TRUE(AHintShows());
}

}  // namespace
