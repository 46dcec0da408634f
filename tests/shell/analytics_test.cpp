/*
 * Checks which analytics lines the game sends, to which service and in which order. Most tests
 * bring the game to the lobby, install a RecordedAnalytics, trigger an operation and compare the
 * text lines that Take returns. Take also empties the recording, so each expectation covers what
 * happened since the one before. The last two tests look at the files left on disk and at the log
 * instead.
 */
#include "engine/system/files.h"
#include "engine/system/log.h"
#include "meta/push/firebase_messaging_manager.h"
#include "meta/rewards/reward_types.h"
#include "platform/analytics/local_analytics.h"
#include "platform/store/store_purchase.h"
#include "player/player_manager.h"
#include "player/wallet/currency_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/analytics/game_analytics_manager.h"
#include "support/game_test.h"
#include "support/recorded_analytics.h"

namespace {

using Lines = RecordedAnalytics::Lines;
using Analytics = GameTest;

TEST_F(Analytics, EachOperationReachesItsServicesInOrder) {
  Play("set /variantSettings/name \"B\"\ninclude steps/to-lobby.play");
  // Installed once the lobby is open, so lines from the launch and the sign-in do not mix with the
  // expected ones.
  auto& analytics = RecordedAnalytics::Install();
  AnalyticsTracker& tracker = *AnalyticsTracker::Instance;
  const std::string id = PlayerManager::Instance->UserID();
  // The custom lines end with this suffix, while the event and design lines do without it.
  const std::string player = " userID=" + id + " Variant=B";

  tracker.DailyRewardTaken(3);
  EXPECT_EQ(analytics.Take(), (Lines{"event daily_reward_day3", "event rw_watched_3",
                                     "custom daily_login_reward day=3" + player,
                                     "design dailyReward:dailyLoginReward 3:claimed"}));
  tracker.RoundStart(2, 4, 1);
  EXPECT_EQ(analytics.Take(), (Lines{"progression roundStarted status=started stage=userID=" + id +
                                         ";room=2;cards=4;betLevel=1;",
                                     "custom roundStarted room=2 cards=4 betLevel=1" + player}));
  // Three operations share one Take, so the order between them is checked as well. Room 0 keeps
  // its index in the custom and design lines but becomes room_1 in the event line, which counts
  // from one.
  tracker.RecordTutorialEvent("Intro");
  tracker.CompletedHOGRoom(0);
  tracker.PopupOpenedEvent("Shop_Opened");
  EXPECT_EQ(
      analytics.Take(),
      (Lines{"event tutorial_step_new Step=Intro", "progression Tutorial status=completed stage=step=Intro;",
             "custom tutorial_complete step=Intro" + player, "design tutorial:Intro:completed",
             "custom hog_room_completed roomID=0" + player,
             "event hog_room_completed room=room_1 player_level=1", "design hogRoom:0:completed",
             "custom Shop_Opened" + player}));
  tracker.RateUs(4);
  tracker.CallerVoiceChanged("Female");
  tracker.EventComplete("Party", 3, 2);
  // 0.5 has an exact binary form, so it prints as "0.5" without rounding digits.
  tracker.DailySpin({.rewardType = "Coins", .amount = 50, .pickRate = 0.5F});
  EXPECT_EQ(analytics.Take(),
            (Lines{"custom rate_us_click rate=4" + player,
                   "custom CallerAnnouncerChanged announcer=Female" + player,
                   "custom Party_complete user_level=3 round=2" + player, "event daily_spin",
                   "custom daily_spin amount=50 pick_rate=0.5 reward_type=Coins" + player,
                   "design dailyReward:dailySpin:claimed"}));
  // Prices come in millionths and are reported in hundredths: 4'990'000 / 10'000 = 499, which is
  // 4.99 USD.
  tracker.RecordBuissnessEvent(
      {.productId = "coin_pack_1", .isoCurrencyCode = "USD", .priceMicros = 4'990'000}, "coins", "shop");
  // Limits the comparison to the business lines of this purchase.
  EXPECT_EQ(
      analytics.Take("business"),
      Lines{"business coin_pack_1 currency=USD amount=499 itemType=coins cartType=shop receipt= signature="});

  // Three cases that must stay silent: the first source has no reason, the second has no place,
  // and the third is complete but spends 0.
  tracker.EarnVirtualCurrency("Coins", 5, {.place = Place::reward, .item = Item::LevelUp});
  tracker.EarnVirtualCurrency("Coins", 5, {.reason = Reason::LevelUp, .item = Item::LevelUp});
  const Source roundStart{.reason = Reason::StartRound, .place = Place::gameLobby, .item = Item::StartRound};
  tracker.SpendVirtualCurrency("Flowers", 0, "", roundStart);
  EXPECT_EQ(analytics.Take(), Lines{});
  // The same source with an amount of 2 is reported, so it was the 0 that kept the call before it
  // silent. Stars appear under the currency powerups, the place becomes the item type and the item
  // becomes the item id.
  tracker.SpendVirtualCurrency("Stars", 2, "", roundStart);
  EXPECT_EQ(analytics.Take(),
            (Lines{"resource sink currency=powerups amount=2 itemType=gameLobby itemId=StartRound",
                   "custom Sink currency=powerups amount=2 itemType=gameLobby itemID=StartRound" + player}));

  // While the service reports that it is not initialized, an operation must leave no line at all.
  analytics.initialized = false;
  tracker.QuestCompleted("q", "daily");
  EXPECT_EQ(analytics.Take(), Lines{});
}

TEST_F(Analytics, WealthFollowsTheServersThresholds) {
  Play(
      "set /gameAnalyticsData/poorCoinsThreshold 1500\nset /gameAnalyticsData/richCoinsThreshold "
      "1503\ninclude steps/to-lobby.play");
  // The thresholds are chosen around this balance, so a different starting amount would make the
  // steps below meaningless.
  ASSERT_EQ(CurrencyManager::Instance->Coins(), 1500);
  auto& analytics = RecordedAnalytics::Install();
  // The balance goes 1500, 1501, 1502, 1503. Both thresholds are inclusive: 1500 is still poor,
  // 1503 is already rich, and the two values between them are medium.
  for (const std::string wealth : {"poor", "medium", "medium", "rich"}) {
    GameAnalyticsManager::Instance->RecordWealthState("coins");
    EXPECT_EQ(analytics.Take(), Lines{"setting dimension2 value=wealth_" + wealth + "_coins"});
    CurrencyManager::Instance->AddCoins(1, {}, /*hidden=*/true);
  }
}

TEST_F(Analytics, APreviewBuildSendsOnlyScreensToGameAnalytics) {
  // The first launch provides the data folder for the file, and the relaunch makes the game read
  // it.
  Launch();
  engine::Files::Write(engine::Files::Data("config.json"), R"({"backend": {"preview": true}})");
  Play("relaunch\ninclude steps/to-lobby.play");
  auto& analytics = RecordedAnalytics::Install();
  // This source has reason, place and item, so its silence comes from the preview setting and not
  // from an incomplete source.
  AnalyticsTracker::Instance->EarnVirtualCurrency(
      "Coins", 5, {.reason = Reason::LevelUp, .place = Place::reward, .item = Item::LevelUp});
  GameAnalyticsManager::Instance->RecordGA_DesignEvent(GA_DesignEventType::quest, "q",
                                                       GA_DesignEventAction::completed);
  // Opening the settings gives the one line that is allowed through, which also shows that the
  // recording works.
  Play("include steps/open-settings.play");
  EXPECT_EQ(analytics.Take(), Lines{"design Screen:Settings_PUP"});
}

TEST_F(Analytics, ALoginFillsTheLocalFileAndRegistersThePushTokenWithoutShowingIt) {
  Play("include steps/to-lobby.play");
  // Token and folder are fetched while the game is running, because Quit ends it before the files
  // are read.
  const std::string token = FirebaseMessagingManager::Instance->FirebaseToken();
  const std::string folder = driver->DataFolder() + "/";
  driver->Quit();
  const std::string events = engine::Files::Read(folder + platform::LocalAnalytics::kFileName).value();
  // The searched text stops right before the user id, which differs from run to run.
  EXPECT_NE(
      events.find(R"("kind":"custom","name":"CallerSpeedChanged","values":{"speed":"Normal","userID":")"),
      events.npos);
  EXPECT_NE(events.find(R"("name":"pushNotifications","values":{"value":"started"})"), events.npos);
  for (const std::string& file : engine::Files::List(folder)) {
    // Files whose names start with "server" are exempt; in the others the push token must not
    // appear.
    if (file.starts_with("server")) continue;
    EXPECT_EQ(engine::Files::Read(folder + file).value_or("").find(token), events.npos) << file;
  }
}

TEST_F(Analytics, AnExceptionIsUploadedOnceHoweverOftenTheSceneWasLoaded) {
  // Loading the scene twice would leave two log subscriptions if the handler did not guard against
  // it, and one exception would then be uploaded twice.
  for (int load = 0; load < 2; ++load) LoadScene("<ExceptionHandler/>");
  // Lets the test go on after the exception that it logs on purpose.
  driver->failOnException = false;
  const engine::Object scope;
  int uploads = 0;
  engine::Log::OnMessage().Subscribe(scope, [&](const engine::LogEntry& entry) {
    // Adds 1 for each log entry that contains the upload's text, and 0 otherwise.
    uploads += entry.text.find("FunctionName : ExceptionHandler") != std::string::npos;
  });
  // A plain error must not be uploaded; if it were, the count would reach 2.
  engine::Log::Error("only an error");
  engine::Log::Write({engine::LogLevel::Exception, "broken", "here"});
  // Leaves time for the upload, and for an unwanted second one, to show up in the log.
  Wait(1);
  EXPECT_EQ(uploads, 1);
}

}  // namespace
