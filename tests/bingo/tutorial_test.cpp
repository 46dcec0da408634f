/*
 * Leads a new player through the tutorial and checks what is reported, called, stored and shown on
 * the way. MeetMascot brings the game from its first screen to the first lobby hint; from there
 * the follow steps tap where the guide points, up to a named target. Steps reads the reported
 * steps and empties them, so a second call sees only what came later. The final suite leaves the
 * guide's path and taps at random, to show that the tutorial can still be finished.
 */
#include <fmt/core.h>

#include "app/play/screen_reader.h"
#include "bingo/rooms/game_manager.h"
#include "bingo/round/bingo_manager.h"
#include "bingo/tutorial/tutorial_manager.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/prefs.h"
#include "engine/system/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "meta/daily/daily_rewards.h"
#include "player/player_prefs_keys.h"
#include "shell/localization/localization_manager.h"
#include "support/game_test.h"
#include "support/recorded_analytics.h"
#include "support/screen_audit.h"

namespace {

using Lines = RecordedAnalytics::Lines;
using engine::Prefs;

class Tutorial : public GameTest {
 protected:
  static bool Shown(const std::string& target) { return !app::ScreenReader::Find(target).empty(); }
  static const std::vector<int>& Called() { return TutorialManager::Instance->GetNumbersCalled(); }

  /// Signs a new player in, and gives the analytics that hear of it.
  RecordedAnalytics& MeetMascot(const std::string& setup = {}) {
    Play(setup + "\ninclude steps/agree.play\nuntil #guestBTN");
    // Installed before the tap that signs the guest in, or the first step, start, could be missed.
    RecordedAnalytics& analytics = RecordedAnalytics::Install();
    Play("tap #guestBTN\nuntil #LobbyHintUIE");
    return analytics;
  }

  /// The tutorial steps reported since the last call, without their common beginning.
  static Lines Steps(RecordedAnalytics& analytics) {
    const std::string beginning = "event tutorial_step_new Step=tutorial_";
    // Take hands over the matching lines, and the shared beginning is then cut off to keep the
    // expected lists short.
    Lines steps = analytics.Take(beginning);
    for (std::string& step : steps) step.erase(0, beginning.size());
    return steps;
  }
};

TEST_F(Tutorial, EveryStepIsReportedOnceAndAReplayNotAtAll) {
  RecordedAnalytics& analytics = MeetMascot("set /selectivePowerups false");
  Play("include steps/leave-daily-bonus.play");
  EXPECT_EQ(Steps(analytics),
            (Lines{"start", "step1_openRoom", "step2_initialDaubs", "step3_helpContinued",
                   "step4_powerupSelected", "step5_powerupUsed", "step6_bingoCard1", "step7_bingoCard2",
                   "step8_hog", "step8_5_backMainMenu", "step9_dailyBonus", "complete"}));
  // Skipping is itself reported the first time, so leaving a replay this way also shows that a
  // replay's skip stays silent.
  Play("include steps/open-settings.play\ntap #TutorialBTN\ntap #skipTutorialBTN");
  EXPECT_EQ(Steps(analytics), Lines{});
}

TEST_F(Tutorial, ADailyBonusAnsweredLateWaitsUntilTheRoundIsOver) {
  // The late answer is tried twice, over the lobby hint and during the round. Three seconds are
  // enough for a popup to come up, and none may.
  MeetMascot();
  // The bonus's answer comes in after the round was offered, as it may on a slow network.
  DailyRewards::Instance->FetchDailyRewardsData();
  Wait(3);
  EXPECT_FALSE(ui::MenuManager::Instance->CurrentPopup());
  Play("follow #Gameplay_MENU\nwait 2");
  DailyRewards::Instance->FetchDailyRewardsData();
  Wait(3);
  EXPECT_FALSE(ui::MenuManager::Instance->CurrentPopup());
}

TEST_F(Tutorial, OnlyTheFirstSkipIsReported) {
  RecordedAnalytics& analytics = MeetMascot();
  Play("tap #skipTutorialBTN\ninclude steps/open-settings.play\ntap #TutorialBTN\ntap #skipTutorialBTN");
  EXPECT_EQ(Steps(analytics), (Lines{"start", "skip"}));
  // Read after the replay was skipped as well, so this is the step that remains once both skips
  // are done.
  EXPECT_EQ(Prefs::GetInt(PlayerPrefsKeys::TutorialStep), 3);
}

TEST_F(Tutorial, TheCallerWaitsForThePlayerAndNobodyElseHearsOfTheBingos) {
  MeetMascot("set /selectivePowerups false");
  const engine::Object listener;
  int heard = 0;
  // Listens to the events of any round. The tutorial makes bingos and completes its round, but
  // neither may reach listeners outside it.
  Round::Any().BingoMade.Subscribe(&listener, [&](const BingoData&) { ++heard; });
  Round::Any().SessionCompleted.Subscribe(&listener, [&](int, int, int) { ++heard; });

  // Each tap of the player's, and what has been called half a minute later.
  const std::vector<std::pair<const char*, std::vector<int>>> taps = {{"the room", {31}},
                                                                      {"31", {31}},
                                                                      {"continue", {31, 32}},
                                                                      {"32", {31, 32, 13, 33}},
                                                                      {"33", {31, 32, 13, 33}}};
  // Each bare follow makes one guided tap, and 30 idle seconds then show that no further number
  // comes by itself. The tap on 32 brings two calls, 13 and 33; the one on 33 brings none.
  for (const auto& [tapped, called] : taps) {
    Play("follow\nwait 30");
    EXPECT_EQ(Called(), called) << "after " << tapped;
  }
  Play("follow\nwait 30");
  // After the sixth tap the last number called may be either of two, so both are accepted.
  EXPECT_TRUE(Called().back() == 34 || Called().back() == 35) << Called().back();
  Play("follow #CardSelection_MENU");
  EXPECT_EQ(heard, 0);
  EXPECT_FALSE(BingoManager::Instance->isTutorialRound);
}

TEST_F(Tutorial, TheSingleDaubStandsInWhenTheServerOffersNoPowerups) {
  // All four groups are empty, so the server leaves nothing to choose from, and the guide must
  // still have a powerup to show.
  MeetMascot(
      R"(set /activePowerupsGroups {"commonPowerups":[],"superPowerups":[],"epicPowerups":[],"ultimatePowerups":[]})");
  Play("follow #PowerupHint_1_UIE\nexpect #nextPUTXT \"Single Daub\"\nfollow #CardSelection_MENU");
}

TEST_F(Tutorial, TheHiddenObjectIsNotGivenBeyondTheRoomsCount) {
  MeetMascot();
  // The room is set to its full 16 before the tutorial gives its object, which must not make it
  // 17.
  Prefs::SetInt(PlayerPrefsKeys::GetHOGCollectedObjectsInRoom(0), 16);
  Play("follow #HOG_HintUIE");
  EXPECT_EQ(Prefs::GetInt(PlayerPrefsKeys::GetHOGCollectedObjectsInRoom(0)), 16);
}

TEST_F(Tutorial, AnInterruptedHuntGoesOnInTheFirstRoomAndInNoOther) {
  MeetMascot();
  Play(
      "follow #HOG_HintUIE\nwait 1\ninclude steps/no-daily-popup.play\ninclude steps/come-back.play\n"
      "include steps/leave-daily-bonus.play");
  // The hunt was broken off in the first room, so the second room's menu must open without the
  // hint.
  GameManager::Instance->SetCurrentRoom(GameManager::Instance->allRoomsProperties.at(1), false);
  ui::MenuManager::Instance->OpenMenu("HOG_MENU");
  Play("until #HOG_CloseBTN\nabsent #HOG_Hint_1_UIE");

  ui::MenuManager::Instance->OpenMenu("Lobby_MENU");
  // Back in the first room the hunt resumes. Progress ends at 1/16, so the object is counted once
  // although the hunt was entered twice.
  Play(
      "include steps/open-selection.play\ntap #hogPlayButton\nuntil #HOG_Hint_1_UIE\nfollow "
      "#CardSelection_MENU\n"
      "expect #hogStarsProgressTXT \"1/16\"\nback\ninclude steps/lobby-is-free.play");
}

TEST_F(Tutorial, EveryHintIsTranslatedAndFitsItsBubble) {
  MeetMascot();
  LocalizationManager::Instance->ChangeSelectedLanguage(1);
  for (const char* hint : {"#HOG_Hint_1_UIE", "#HOG_Hint_2_UIE"}) {
    Play(fmt::format("follow {}", hint));
    EXPECT_EQ(AuditScreen(TutorialManager::Instance->GetNode()), Lines{});
    // The first letter is left out so that the English words are found with a capital or a small
    // one. Finding them would mean an untranslated text.
    EXPECT_EQ(Get<ui::Text>("HOG_Hint_1_TXT").GetText().find("idden object"), std::string::npos);
  }
}

// The waiting room beneath goes on counting down and searching while the player reads.
TEST_F(Tutorial, APlayerWhoLingersOverTheHiddenObjectCanStillGoOn) {
  MeetMascot();
  // The back key is pressed after 90 seconds of waiting, and the hint must be there afterwards for
  // the tutorial to go on.
  Play("follow #HOG_HintUIE\nwait 90\nback\nwait 1\nuntil #HOG_HintUIE\nfollow #dailyRewardPUP");
}

class RestlessPlayer : public Tutorial, public testing::WithParamInterface<int> {
 protected:
  /// Taps anywhere but on a way out, fires whatever is charged and presses the back key.
  void Fidget(engine::Random& random) {
    // Values in braces are evaluated from left to right, so x is drawn before y and a seed repeats
    // the same taps.
    const engine::Vec2 point{random.Range(0.0F, 1280.0F), random.Range(0.0F, 720.0F)};
    const engine::Node* hit = ui::Canvas::HitTest(point);
    // A tap on either of these buttons would end the tutorial early, and the test would pass
    // without having proved anything.
    if (hit && hit->Id() != "leaveTutorialBTN" && hit->Id() != "quitBTN") driver->TapAt(point);
    if (const auto fire = app::ScreenReader::TouchPoint("#nextPUBTN")) driver->TapAt(*fire);
    Play("back");
    Wait(random.Range(0.0F, 0.2F));
  }
};

TEST_P(RestlessPlayer, CannotGetStuck) {
  Launch({.seed = static_cast<std::uint64_t>(GetParam())});
  MeetMascot(fmt::format("set /selectivePowerups {}\nset /cooldownSpeed 3\nset /daubsNeededToFire {}",
                         GetParam() % 2 == 0, GetParam() % 3 + 1));
  Play("follow #Gameplay_MENU");
  engine::Random random(GetParam());
  // The tutorial counts as running while the round or the hidden object screen is up.
  const auto guided = [] { return Shown("#Gameplay_MENU") || Shown("#HOG_ParentUIE"); };
  for (int turn = 0; turn < 200 && guided(); ++turn) {
    // Both loops ask again before each step, because a single fidget may end the tutorial. At most
    // 200 * 20 = 4000 fidgets are made.
    for (int fidgets = 0; fidgets < 20 && guided(); ++fidgets) Fidget(random);
    // One tap at the pointing hand in each turn keeps the tutorial moving. If it is still running
    // after 200 turns, the player is stuck, and the failure describes the screen.
    if (const auto hands = app::ScreenReader::Find("#fingertip"); guided() && !hands.empty())
      driver->TapAt(hands.front()->Position());
  }
  ASSERT_FALSE(guided()) << app::ScreenReader::Describe();
  Play("include steps/leave-daily-bonus.play\ninclude steps/lobby-is-free.play");
}

// The upper end is excluded, so the seeds are 1 to 6. Together they cover both powerup settings
// with each of 1, 2 and 3 daubs needed to fire: seed 1 gives false and 2, seed 4 gives true and 2.
INSTANTIATE_TEST_SUITE_P(Seeds, RestlessPlayer, testing::Range(1, 7));

}  // namespace
