/*
 * Plays the whole game through scripts and direct calls, then compares the screen, the preferences
 * and what the backend holds or was sent. Apart from the login tests, a test starts with SignIn(),
 * which brings a new account to the lobby; values expected after Relaunch() must have outlived the
 * running game. Answers from the backend take time, so a wait stands between a call and a check of
 * its effect there. Scopes of type engine::Object are handed over with the callbacks that write
 * into a test's locals.
 */
#include <climits>

#include "backend/network_manager.h"
#include "engine/loading/scenes.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/files.h"
#include "engine/system/log.h"
#include "engine/system/prefs.h"
#include "engine/system/services.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "platform/http/http.h"
#include "platform/social/social_network.h"
#include "player/account/calculate_day_login_count.h"
#include "player/login/account_conflict_popup.h"
#include "player/login/login_sequence.h"
#include "player/player_manager.h"
#include "player/shops/shops.h"
#include "player/wallet/currency_manager.h"
#include "shell/foundations/reply.h"
#include "support/files_holding.h"
#include "support/game_test.h"
#include "support/recorded_analytics.h"
#include "support/server_account.h"
#include "support/watched_backend.h"

namespace {

using engine::Prefs;
using Networking::NetworkManager;
using Networking::NetworkRequestData;

class PlayerTest : public GameTest {
 protected:
  // The setup runs before the steps to the lobby, so that settings and failures it arranges are
  // already in force during the login.
  void SignIn(const std::string& setup = {}) {
    Launch();
    Play(setup + "\ninclude steps/to-lobby.play");
  }
  void Relaunch() { Play("wait 1\ninclude steps/no-daily-popup.play\ninclude steps/come-back.play"); }
  // Asks the backend rather than the local player, so it shows what was really saved. The callback
  // copies the answer into the local during the wait; if none comes by then, the result is empty.
  Networking::NetworkData SavedAccount() {
    Networking::NetworkData account;
    const engine::Object scope;
    NetworkManager::Instance->GetAccountDetails(
        {&scope, [&](const auto& details) { account = *details.ScriptData; }});
    Wait(1);
    return account;
  }

  static PlayerManager& Player() { return *PlayerManager::Instance; }
  static CurrencyManager& Wallet() { return *CurrencyManager::Instance; }
};

TEST_F(PlayerTest, ADoubleTapLogsInOnceUnderAGeneratedName) {
  Launch();
  Play("include steps/agree.play\nuntil #guestBTN");
  int logins = 0;
  Player().OnPlayerLogin.Subscribe(&Player(), [&](const auto&, bool) { ++logins; });
  // No time passes between the two clicks, so the second meets a login that has only just begun.
  Get<ui::Button>("guestBTN").Click();
  Get<ui::Button>("guestBTN").Click();
  Play("until #Lobby_MENU\nwait 2");

  EXPECT_EQ(logins, 1);
  EXPECT_EQ(Prefs::GetInt("LOGINS_COUNT"), 1);
  EXPECT_TRUE(Player().PlayerName().starts_with("Player_"));
  EXPECT_EQ(SavedAccount().Child("accountInfo").GetString("displayName"), Player().PlayerName());
}

TEST_F(PlayerTest, AnIdentitySignsInAgainSilentlyWithItsTokenInTheKeychainAlone) {
  for (const std::string provider : {"platform", "social"}) {
    driver.reset();
    Play("include steps/agree.play\ntap #" + provider +
         "BTN\ninclude steps/sign-in-sheet.play\nuntil #Lobby_MENU");
    EXPECT_FALSE(Prefs::HasKey("APPLE_TOKEN_STRING"));
    const std::string id = Player().UserID();
    Relaunch();
    EXPECT_EQ(Player().UserID(), id);

    // The files are searched once the game has quit, when nothing is writing to them any more.
    driver->Quit();
    const auto read = [this](const std::string& name) {
      return engine::Files::Read(driver->DataFolder() + "/" + name).value();
    };
    const std::string keychain = "keychain-" + provider + "-sign-in.dat";
    const std::string token = NetworkRequestData(read(keychain)).GetString("Token").value();
    EXPECT_NE(read("log.txt").find("STEP 2 FINISHED"), std::string::npos);
    // The log, the preferences and the server's store included.
    std::vector<std::string> holders = FilesHolding(driver->DataFolder(), token);
    // The platform's token also has a keychain file of its own; taking that name out leaves one
    // expected holder for both providers.
    if (provider == "platform") std::erase(holders, "keychain-PlatformLoginToken.dat");
    EXPECT_EQ(holders, std::vector{keychain}) << provider;
    EXPECT_EQ(FilesHolding(driver->DataFolder(), "garden gate"), std::vector<std::string>{}) << provider;
  }
}

TEST_F(PlayerTest, ADesignerSwitchFailsItsStepWithACodeOfItsOwn) {
  using Switch = engine::Setting<bool> LoginSequence::*;
  const std::string guest = "Failed to login as a guest, please try again later [";
  const std::string social = "Failed to login with Facebook, please try again later [";
  const std::tuple<Switch, std::string, std::string> cases[] = {
      {&LoginSequence::step1ForceError, "tap #guestBTN", guest + "ST1-TEST]"},
      {&LoginSequence::step2ForceError, "tap #guestBTN", guest + "ST2-TEST]"},
      {&LoginSequence::step3ForceError, "tap #guestBTN", guest + "ST3-TEST]"},
      {&LoginSequence::step5ForceError, "tap #guestBTN", guest + "ST5-TEST]"},
      {&LoginSequence::step2ForceError, "tap #socialBTN\ninclude steps/sign-in-sheet.play",
       social + "ST2-FBSK-TEST]"},
  };
  // The social case has to stay last: the tap after the loop uses the same game, with its social
  // sign-in done and its step 2 switch still on.
  for (const auto& [step, login, dialog] : cases) {
    driver.reset();
    Launch();
    Play("include steps/agree.play\nuntil #guestBTN");
    // The switch belongs to the scene's live object, so it can be set only after the launch, and
    // must be set before the login button is tapped.
    engine::Scenes::Find<LoginSequence>().Get()->*step = true;
    Play(login + "\nuntil \"" + dialog + "\"\ntap \"OK\"\nuntil #guestBTN");
  }
  // Once signed in to the social network, the step fails at the backend instead.
  Play("tap #socialBTN\nuntil \"" + social + "ST2-FBCGS-TEST]\"");
  EXPECT_FALSE(Player().IsLoggedIn());
}

TEST_F(PlayerTest, ARetryRunsTheLoginUpToThreeTimesMoreAndHandsOnOnlyTheLastFailure) {
  Launch();
  Play("include steps/agree.play\nuntil #guestBTN");
  LoginSequence& login = *engine::Scenes::Find<LoginSequence>();
  int retries = 0;
  std::vector<std::string> failures;
  int successes = 0;
  const engine::Object scope;
  engine::Log::OnMessage().Subscribe(scope, [&](const engine::LogEntry& entry) {
    // Adds 1 for a matching log entry and 0 for others.
    retries += entry.text.find("This retry number = ") != std::string::npos;
  });
  const LoginRequest request{
      .type = Networking::AuthenticationType::Guest,
      .explicitLinking = false,
      .forceSwitch = false,
      .skipGuestAuth = true,
      .skipSpecificAuth = true,
      .onFailure = {&scope, [&](const std::string& code) { failures.push_back(code); }},
      .onSuccess = {&scope, [&](const auto&) { ++successes; }}};

  login.step3ForceError = true;
  login.Retry(request);
  Wait(10);
  // The first run counts as a retry too: three runs are logged, and the two failures before the
  // last stay unreported.
  EXPECT_EQ(retries, 3);
  EXPECT_EQ(failures, std::vector<std::string>{"ST3-TEST"});

  login.step3ForceError = false;
  login.Retry(request);
  Wait(10);
  // Counting starts afresh with each request: this one succeeds at its first run, which makes 3 +
  // 1 entries.
  EXPECT_EQ(retries, 4);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(failures.size(), 1U);
}

TEST_F(PlayerTest, AnAccountThatStaysWithoutADocumentFailsTheLogin) {
  Play("include steps/agree.play\nuntil #guestBTN");
  WatchedBackend& backend = WatchedBackend::Install();
  // Every fetch of the account now succeeds but carries no document.
  backend.bodies["GetAccountDetails"] = R"({"data":{}})";
  Play("tap #guestBTN\nuntil \"Failed to login as a guest, please try again later [ST3 - ADR]\"");
  // The first empty fetch leads to one reset, the second empty fetch ends the login. More calls
  // would mean that it goes round in circles.
  EXPECT_EQ(backend.Sent("ResetPlayerData").size(), 1U);
  EXPECT_EQ(backend.Sent("GetAccountDetails").size(), 2U);
}

TEST_F(PlayerTest, SettingsWithoutTheSocialFlagOfferNoLink) {
  // The flag is removed before the login reads the settings. Waiting for the player's name below
  // makes sure that the popup is open, as a missing button proves nothing before that.
  SignIn("set /facebookSettings null");
  Play("tap #profileBTN\nuntil #playerNameTXT\nabsent #profileLinkBTN");
}

TEST_F(PlayerTest, ADoubleTapOnALinkButtonLinksOnce) {
  for (const char* button : {"profileLinkBTN", "settingsLinkBTN", "invitationLinkBTN", "socialLoginBTN"}) {
    driver.reset();
    SignIn();
    int runs = 0;
    const engine::Object scope;
    engine::Log::OnMessage().Subscribe(scope, [&](const engine::LogEntry& entry) {
      runs += entry.text.find("STEP 2 STARTED") != std::string::npos;
    });
    Get<ui::Button>(button).Click();
    Get<ui::Button>(button).Click();
    // Once the sheet is up both clicks have been dealt with, so a second run would have been
    // counted.
    Play("until #signInName");
    EXPECT_EQ(runs, 1) << button;
  }
}

TEST_F(PlayerTest, TheWalletAndItsTotalsReachTheBackend) {
  SignIn();
  Wallet().AddCoinsWithAnimation(25, {}, {});
  // The header counts up: it still reads 1500 right after the call and reaches 1525 later.
  Play("expect #coinsTXT \"1500\" 0\nexpect #coinsTXT \"1525\"");
  Wallet().AddCoinsWithAnimation(999, {}, {}, /*fake=*/true);
  // A new account has 30 flowers, so asking for 31 takes nothing and opens the popup, while 30
  // empties the balance exactly.
  Wallet().ConsumeFlowers(31, "", {});
  Play("until #outOfFlowersUIEG");
  Wallet().ConsumeFlowers(30, "", {});
  EXPECT_EQ(Wallet().flowerCost, 30);

  Relaunch();
  Play("expect #coinsTXT \"1525\"\nexpect #flowersTXT \"0\"");
  const auto totals = Player().GetTrackedData();
  // The 999 fake coins were for show and are in neither the balance nor the totals. The 30 flowers
  // of the new account do not count as received either.
  EXPECT_EQ(totals.TotalCoinsReceived, 25);
  EXPECT_EQ(totals.TotalFlowersReceived, 0);
  EXPECT_EQ(totals.TotalFlowersSpent, 30);
}

TEST_F(PlayerTest, AFailedCreditStaysAndSumsSaturate) {
  SignIn();
  std::vector<std::string> answers;
  const engine::Object scope;
  engine::Log::OnMessage().Subscribe(scope, [&](const engine::LogEntry& entry) {
    // These four phrases cover success and failure of both directions; returning at the first
    // match keeps an entry from being listed twice.
    for (const char* word : {"added the", "add the", "deduct the", "deducted the"}) {
      if (entry.text.find(word) != std::string::npos) return answers.push_back(entry.text);
    }
  });
  Play("fail all");
  // 1500 + INT_MAX would overflow, so the balance and the total stop at INT_MAX, and the 7 coins
  // added next change neither. Both credits fail at the backend, yet the local balance keeps them.
  Wallet().AddCoins(INT_MAX, {});
  Wallet().AddCoins(7, {});
  EXPECT_EQ(Wallet().Coins(), INT_MAX);
  EXPECT_EQ(Player().GetTrackedData().TotalCoinsReceived, INT_MAX);
  Wallet().ConsumeFlowers(1, "test", {});
  Play("wait 1\nfail none");
  Wallet().AddFlowers(1, {});
  Play("tap #profileBTN\nuntil #Profile_PUP\nwait 1");

  // One line per call, in the order of the calls: two credits, the deduction, and the credit made
  // after the failures ended.
  ASSERT_EQ(answers.size(), 4U);
  for (const auto& [line, text] :
       {std::pair(0, "Failed to add the coins."), std::pair(1, "Failed to add the coins."),
        std::pair(2, "Failed to deduct the flowers."), std::pair(3, "Successfully added the flowers.")}) {
    EXPECT_NE(answers[line].find(text), std::string::npos) << answers[line];
  }
}

TEST_F(PlayerTest, ALevelIsNeverFinishedOnTheCapOfAnother) {
  SignIn();
  Play("fail GetLevelMaxXPAndRewards");
  // The first level's cap of 150 is known, so 160 finishes it and leaves 10. The next cap cannot
  // be fetched: the second 160 makes 170, which must not be measured against the old 150.
  EXPECT_TRUE(Player().AddXP(160));
  EXPECT_FALSE(Player().AddXP(160));
  Play("wait 1\nfail none");
  // Now the cap of 200 can be fetched, and 171 is below it. The coins show a single level reward,
  // 1500 + 200.
  EXPECT_FALSE(Player().AddXP(1));
  EXPECT_EQ(Wallet().Coins(), 1700);
  Play("expect #header/xpProgressTXT \"171/200\"");

  Relaunch();
  EXPECT_EQ(Player().Level(), 2);
  // 171 + 29 is exactly 200, and reaching the cap is enough.
  EXPECT_TRUE(Player().AddXP(29));
}

TEST_F(PlayerTest, TheLevelUpVideoPaysWhatThePopupListsOnceMore) {
  SignIn();
  Player().AddXP(150);
  Play("expect #levelUpPUPCoinsReward \"200\"\nwait 0.7");
  SaveShot("level_up");
  // The video closed early pays nothing and the next try finds no ad; only the third doubles the
  // reward, from 200 to 400. The header stays at 1500 until the reward is collected, then shows
  // 1900.
  Play(R"(tap #levelUpPUP/videoWatchButton
          tap #videoSheet/closeBTN
          wait 2
          tap #levelUpPUP/videoWatchButton
          until #levelUpPUP/noAdsUIE
          wait 1
          tap #levelUpPUP/videoWatchButton
          until "You have received double rewards"
          tap "OK"
          expect #levelUpPUPCoinsReward "400"
          expect #coinsTXT "1500"
          tap #collectBTN
          expect #coinsTXT "1900"
          expect #flowersTXT "50")");
}

TEST_F(PlayerTest, APlayerWithEnoughFlowersGetsNoVideoAndTheBackKeyCollects) {
  // The limit is lowered to the 30 flowers a new account starts with, so having just as many
  // counts as enough. The back key then pays the plain reward, 1500 + 200.
  SignIn("set /levelRewards/videoMaxFlowers 30");
  Player().AddXP(150);
  Play("until #NormalCollectBTN\nabsent #AdAvaliableHolder\nback\nexpect #coinsTXT \"1700\"");
}

TEST_F(PlayerTest, ServerRewardsAddUpInOnePopup) {
  SignIn();
  // The message titled "news" must be ignored: the popup shows 100 + 20 coins, not 129, and joins
  // only the two causes of the rewards.
  for (const char* message :
       {R"({"title":"reward","coins":100,"flowers":5,"cause":"Winning"})", R"({"title":"news","coins":9})",
        R"({"title":"reward","coins":20,"cause":"trying"})"}) {
    NetworkManager::Instance->Listener.Raise({NetworkRequestData(message)});
  }
  Play("expect #gsRewardCauseTXT \"Winning and trying\"\nexpect #gsRewardCoinsTXT \"120\"\nwait 1");
  SaveShot("server_reward");
  Play("tap #collectBTN\nexpect #coinsTXT \"1620\"\nexpect #flowersTXT \"35\"");
}

TEST_F(PlayerTest, AConflictAskedAgainAnswersTheEarlierQuestionSoNoLinkWaitsForEver) {
  SignIn();
  std::vector<std::pair<int, AccountChoice>> answers;
  const engine::Object scope;
  auto& conflict = Get<AccountConflictPopup>("conflict");
  // The second question comes while the first is still open. The first asker is then answered with
  // KeepCurrent at once, and the tap below answers only the second.
  for (int asker : {1, 2})
    conflict.Ask(1, 5, {&scope, [&answers, asker](const AccountChoice& choice) {
                          answers.emplace_back(asker, choice);
                        }});
  Play("tap #switchAccountBTN\nwait 1\nabsent #accConflictPUP");
  EXPECT_EQ(answers, (std::vector<std::pair<int, AccountChoice>>{{1, AccountChoice::KeepCurrent},
                                                                 {2, AccountChoice::SwitchToOther}}));
}

TEST_F(PlayerTest, ASecondSettingDoesNotUndoTheFirst) {
  SignIn();
  Player().SavePlayerSettings("first", "1");
  // Saved straight after the first, with no wait for an answer, so the second save must not write
  // back settings from before it.
  Player().SavePlayerSettings("second", "2");
  const auto settings = SavedAccount().Child("settings");
  EXPECT_EQ(settings.GetString("first"), "1");
  EXPECT_EQ(settings.GetString("second"), "2");
}

TEST_F(PlayerTest, OneAccountsSettingsAreNeverSavedToAnother) {
  SignIn();
  Player().SavePlayerSettings("mine", "1");
  auto& social = engine::Services::Get<platform::SocialNetwork>();
  social.LogInWithReadPermissions({}, {});
  Play("include steps/sign-in-sheet.play\nwait 1");
  // Signs the backend in to another account behind the player's back: the local player, with its
  // setting "mine", still belongs to the first.
  NetworkManager::Instance->FacebookAuthentication(social.CurrentAccessToken().token, false);
  Wait(1);
  // If both ids were equal, the check below would say nothing about mixing accounts.
  ASSERT_NE(NetworkManager::Instance->PlayerInfo().id, Player().UserID());
  Player().SavePlayerSettings("fbID", "7");
  EXPECT_FALSE(SavedAccount().Child("settings").ContainsKey("mine"));
}

TEST_F(PlayerTest, TheProfileShowsAnEmptyBarWhileTheCapIsUnknown) {
  SignIn("fail GetLevelMaxXPAndRewards");
  EXPECT_FALSE(Player().AddXP(40));
  Play("tap #profileBTN\nexpect #playerXPTXT \"40/0\"");
  // The bar is a share of the cap, and with the cap shown as 0 it must stand at 0 instead of
  // dividing 40 by it.
  EXPECT_EQ(Get<ui::Slider>("playerXPBar").Value(), 0);
}

TEST_F(PlayerTest, TheImportFillsGapsAndChecksIndexes) {
  SignIn();
  // Avatar 99 and dauber -1 lie outside their lists and fall back to 0, while frame 3 is taken
  // over. Neither room comes with a number of hints, and room 0 is left out altogether.
  Networking::IAccountDetailsData details;
  details.ScriptData = NetworkRequestData(R"({"selectedAvatar":99,"daubersData":{"selectedDauber":-1},
      "framesData":{"selectedFrame":3,"unlockedFrames":"0,3"},"hogRoom_1":{"collectedStars":2},
      "hogRoom_2":{"collectedStars":1}})");
  // Room 2 holds finds that the server has not confirmed; room 1 those of an account signed in before.
  Prefs::SetInt("ROOM_1_HOG_COLLECTED_STARS", 5);
  Prefs::SetInt("ROOM_2_HOG_COLLECTED_STARS", 5);
  Prefs::SetString("ROOM_1_HOG_UNSAVED", "somebody else");
  Prefs::SetString("ROOM_2_HOG_UNSAVED", Player().UserID());
  Player().ExtractPlayerData(details, false);

  EXPECT_EQ(Player().GetCurSelectedAvatarIndex(), 0);
  EXPECT_EQ(Player().GetCurSelectedFlatDauber().Name(), "cosmetics/dauber_0");
  EXPECT_EQ(Player().GetCurSelectedFrame().Name(), "cosmetics/frame_3");
  EXPECT_EQ(Player().GetUnlockedFrames(), (std::vector{0, 3}));
  EXPECT_EQ(Prefs::GetInt("ROOM_0_HOG_REMAINING_HINTS"), 4);
  // The default of -1 tells a stored 0 from a missing entry.
  EXPECT_EQ(Prefs::GetInt("ROOM_1_HOG_REMAINING_HINTS", -1), 0);
  // Room 1 is marked with another player's id, so the server's 2 replaces the local 5 and the mark
  // goes. Room 2 bears this player's id: its 5 stays, is sent to the server, and loses its mark
  // once saved.
  EXPECT_EQ(Prefs::GetInt("ROOM_1_HOG_COLLECTED_STARS"), 2);
  EXPECT_EQ(Prefs::GetInt("ROOM_2_HOG_COLLECTED_STARS"), 5);
  EXPECT_FALSE(Prefs::HasKey("ROOM_1_HOG_UNSAVED"));
  Wait(1);
  EXPECT_EQ(SavedAccount().Child("hogRoom_2").GetInt("collectedStars"), 5);
  EXPECT_FALSE(Prefs::HasKey("ROOM_2_HOG_UNSAVED"));
}

TEST_F(PlayerTest, ACosmeticOwnedUnseenIsNotPaidForTwice) {
  SignIn("include steps/no-daily-popup.play");
  // Bought elsewhere, so that this game still offers it.
  Reply<Networking::IPurchasedResponse> bought;
  // Goes straight to the backend, past the shop, so the local list of unlocked daubers does not
  // learn of it.
  NetworkManager::Instance->VirtualPurchase("dauber_3", "Profiles", 500, "CN", bought);
  Play("wait 1\ntap #profileBTN\ntap #daubersTab\ntap #dauber_3/buyBTN\ntap #confirmPurchaseBTN");
  Play("until #dauber_3/InUseObject\nwait 1");
  const ServerAccount account = ServerAccount::Fetch(*driver);
  // 1500 less one price of 500; buying the same dauber in the shop took nothing more.
  EXPECT_EQ(account.coins, 1000);
  account.ExpectInHeader();
}

TEST_F(PlayerTest, EachShopSellsAndSelectsItsOwnKindAndReportsAsItsKindDoes) {
  SignIn("include steps/no-daily-popup.play");
  const int coins = Wallet().Coins();
  auto& analytics = RecordedAnalytics::Install();

  Play("tap #profileBTN\ntap #daubersTab\nwait 1");
  DauberShop& daubers = *engine::Scenes::Find<DauberShop>();
  // Buying takes two calls: the request notes which item is meant, and the second call buys the
  // one noted.
  daubers.RequestToBuyDauber(2);
  daubers.BuyRequestedDauber();
  daubers.UseDauber(0);
  Play("back\ntap #avatarsTab\nwait 1");
  AvatarShop& avatars = *engine::Scenes::Find<AvatarShop>();
  avatars.RequestToBuyAvatar(1);
  avatars.BuyRequestedAvatar();
  avatars.UseAvatar(0);
  // Slots count from 0 but their ids from 1, so slot 3 is avatar_4.
  avatars.UpdateAvatarSlot(3, Player().GetAvatar(5));
  EXPECT_EQ(NodeWithId("avatar_4").Find("itemImage")->Get<ui::Image>()->GetPicture(), Player().GetAvatar(5));
  Play("back\ntap #framesTab\nwait 1");
  FramesShop& frames = *engine::Scenes::Find<FramesShop>();
  frames.RequestToBuyFrame(2);
  frames.BuyRequestedFrame();

  // Buying a frame sends no event, unlike the other two kinds. Buying also selects the item
  // without a "used" event; those two lines come from going back to item 0.
  EXPECT_EQ(
      analytics.Take("event"),
      (RecordedAnalytics::Lines{"event dauber_purchased dauber_no=2", "event dauber_used dauber_no=0",
                                "event avatar_purchased avatar_no=1", "event avatar_used avatar_no=0"}));
  EXPECT_EQ(Wallet().Coins(), coins - 500 - 250 - 750);
  EXPECT_EQ(Player().GetUnlockedDaubers(), (std::vector{0, 2}));
  EXPECT_EQ(Player().GetCurSelectedDauberIndex(), 0);
  EXPECT_EQ(Player().GetCurSelectedFrameIndex(), 2);

  // A video selects its dauber without unlocking it.
  Play("back\ntap #daubersTab\nwait 1");
  daubers.RequestToUnlockDauberByAd(1);
  Play("until \"You have unlocked Heart Dauber.\" 10\ntap \"OK\"\nuntil #dauber_2/InUseObject");
  EXPECT_EQ(Player().GetCurSelectedDauberIndex(), 1);
  EXPECT_EQ(Player().GetUnlockedDaubers(), (std::vector{0, 2}));
}

TEST_F(PlayerTest, EachKindSavesItsSelectionWithinSecondsAndLogsAFailureInItsOwnWords) {
  SignIn();
  struct Kind {
    void (PlayerManager::*save)();
    const char* call;
    const char* selected;
    const char* failure;
  };
  const Kind kinds[] = {
      {&PlayerManager::SaveAvatarsToPlayFab, "SavePlayerAvatars", "avatar_1",
       "Failed to save player avatars."},
      {&PlayerManager::SaveDaubersToGameSparks, "SavePlayerDaubers", "dauber_1",
       "Failed to save player daubers."},
      {&PlayerManager::SaveFrames, "SavePlayerFrames", "frame_1", "Failed to save player frames."},
  };
  for (const Kind& kind : kinds) {
    // Installed anew for each kind, so its calls are counted from none.
    WatchedBackend& backend = WatchedBackend::Install();
    (Player().*kind.save)();
    (Player().*kind.save)();
    // The uploader waits a little before sending, and two saves within that time become one call.
    Wait(4);
    ASSERT_EQ(backend.Sent(kind.call).size(), 1U) << kind.call;
    EXPECT_EQ(backend.Sent(kind.call)[0].GetString("SelectedID"), kind.selected);

    std::vector<std::string> errors;
    const engine::Object scope;
    engine::Log::OnMessage().Subscribe(scope, [&](const engine::LogEntry& entry) {
      if (entry.text.find("Failed to save player") != std::string::npos) errors.push_back(entry.text);
    });
    Play("fail " + std::string(kind.call));
    (Player().*kind.save)();
    Play("wait 4\nfail none");
    ASSERT_EQ(errors.size(), 1U) << kind.call;
    EXPECT_NE(errors[0].find(kind.failure), std::string::npos) << errors[0];
  }
  // A selection saves itself twice: as the selected avatar at once, and through the uploader.
  WatchedBackend& backend = WatchedBackend::Install();
  Player().SetCurSelectedAvatar(2);
  // By now only the direct save has gone out; the uploader's follows in the longer wait. Index 2
  // is sent as avatar_3, as ids count from 1.
  Wait(1);
  EXPECT_EQ(backend.Sent("SavePlayerSelectedAvatar").size(), 1U);
  EXPECT_TRUE(backend.Sent("SavePlayerAvatars").empty());
  Wait(3);
  ASSERT_EQ(backend.Sent("SavePlayerAvatars").size(), 1U);
  EXPECT_EQ(backend.Sent("SavePlayerAvatars")[0].GetString("SelectedID"), "avatar_3");
}

TEST_F(PlayerTest, OnlyAnAdminSeesTheLog) {
  SignIn();
  Play("absent #debugLogBTN\nset /admins [\"" + Player().UserID() + "\"]");
  // The list of admins was changed after the login, so the game has to start again to take it in.
  Relaunch();
  Play("tap #debugLogBTN\nuntil #debugLines\nwait 1");
  SaveShot("debug_log");
  EXPECT_TRUE(Player().IsAdmin());
}

TEST_F(PlayerTest, TheDailyPopupsAreArmedOnlyOnADayWithoutItsBonus) {
  SignIn();
  Relaunch();
  // A bonus day of INT_MAX is not yet over, so the flag stays 1; day 0 is long past, so opening
  // the lobby clears it to 0 and the popup may show again.
  for (const auto& [bonusDay, shown] : {std::pair(INT_MAX, 1), std::pair(0, 0)}) {
    // Leaving for another menu first makes the lobby open anew, which is when the day is compared.
    ui::MenuManager::Instance->OpenMenu("Loading_MENU");
    Prefs::SetInt("LOCALEPOCH_DAY", bonusDay);
    Prefs::SetInt("OFFER_POPUP_SHOWN", 1);
    ui::MenuManager::Instance->OpenMenu("Lobby_MENU");
    EXPECT_EQ(Prefs::GetInt("OFFER_POPUP_SHOWN"), shown);
  }
  EXPECT_TRUE(CalculateDayLoginCount::popupReady);
}

/// Answers every download with one of the game's own pictures.
class PictureHost final : public platform::Http {
 public:
  void Get(const std::string& url, engine::Callback<const platform::Download&> done) override {
    // Answers before Get returns, so no waiting is needed for a download.
    done(GetNow(url));
  }
  platform::Download GetNow(const std::string& /*url*/) override {
    return {.body = engine::Files::Read(engine::Picture::Named("kit/coin").Source()->path).value()};
  }
};

TEST_F(PlayerTest, CosmeticsChosenWhileTheBackendIsDownAreStillChosenAfterARelaunch) {
  SignIn();
  // Unlocked while the backend still answers; only the choices below are made during the failure.
  Player().AddUnlockedDauber(2);
  Player().AddUnlockedFrame(3);
  Play("fail all");
  Player().SetCurSelectedAvatar(4);
  Player().SetCurSelectedDauberIndex(2);
  Player().SetCurSelectedFrameIndex(3);
  // The first relaunch happens with calls still failing, so the choices must survive on this
  // device until the backend is back.
  Play("wait 1\nrelaunch\nwait 2\nfail none");
  Relaunch();

  EXPECT_EQ(Player().GetCurSelectedAvatarIndex(), 4);
  EXPECT_EQ(Player().GetCurSelectedDauberIndex(), 2);
  EXPECT_EQ(Player().GetCurSelectedFrameIndex(), 3);
}

TEST_F(PlayerTest, AStoredPhotoFillsTheFirstSlotButLeavesTheChosenAvatar) {
  SignIn();
  Player().SetCurSelectedAvatarURL("https://photos.example/ann.png");
  Player().SetCurSelectedAvatar(4);
  // Gives the delayed uploads time to go out before the game is restarted.
  Wait(4);
  driver->Relaunch();
  // Provided after the restart and before the lobby, so that the stored photo's download gets a
  // local picture.
  engine::Services::Provide<platform::Http>(std::make_shared<PictureHost>());
  Play("until #Lobby_MENU");

  EXPECT_EQ(Player().GetCurSelectedAvatarIndex(), 4);
  ASSERT_TRUE(Player().GetCustomAvatar());
  // The photo sits in slot 0, so choosing that slot must show it in the lobby.
  Player().SetCurSelectedAvatar(0);
  EXPECT_EQ(NodeWithId("profileBTN").Find("avatar")->Get<ui::Image>()->GetPicture(),
            Player().GetCustomAvatar());
}

}  // namespace
