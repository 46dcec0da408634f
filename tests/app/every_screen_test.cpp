/*
 * Drives the running game through its screens at three window sizes in two languages, audits them
 * for text and layout faults, and then tests the audit itself on small scenes built for it. The
 * parameterised tests launch the game, set the language, play to a state and call Check, which
 * gathers faults and saves a screenshot. The faults collect in one set and become test failures
 * only after the driver has quit, so one bad screen does not stop the walk. The ScreenAudit tests
 * load markup with known flaws and compare what AuditScreen returns, including cases that must
 * pass.
 */
#include <fmt/core.h>

#include <set>

#include "app/setup/developer_tools.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/log.h"
#include "engine/system/prefs.h"
#include "shell/localization/localization_manager.h"
#include "support/game_test.h"
#include "support/screen_audit.h"

namespace {

using engine::Vec2;

// One window size in pixels and the value for the SELECTED_LANGUAGE preference: 0 is labelled "en"
// in shot and test names, and anything else "es".
struct Display {
  int width, height, language;
};

/// Opens every menu, popup and panel that the game's scenes hold, so a new screen is checked by existing.
class EveryScreen : public GameTest, public testing::WithParamInterface<Display> {
 protected:
  static constexpr double kSecondsToSettle = 0.7;

  // Waits before auditing, so that a screen still in motion is not judged halfway. The shot's name
  // carries the size and language, as in "paw-hunt-1280x720-es", so runs with different parameters
  // do not overwrite each other's pictures.
  void Check(const engine::Node& screen, const std::string& name) {
    Wait(kSecondsToSettle);
    for (const std::string& fault : AuditScreen(screen)) faults.insert(fault);
    const auto [width, height, language] = GetParam();
    SaveShot(fmt::format("{}-{}x{}-{}", name, width, height, language == 0 ? "en" : "es"));
  }

  // Picks the way to open a screen by its dynamic type: menus and popups go through the
  // MenuManager, and any other group is simply shown. A menu is left open at the end, so the
  // caller has to bring the game back to the lobby before it opens another.
  void OpenAndCheck(ui::Group& screen) {
    SCOPED_TRACE(screen.GetNode().Path());
    ui::MenuManager& menus = *ui::MenuManager::Instance;
    if (auto* menu = dynamic_cast<ui::Menu*>(&screen)) {
      menus.OpenMenu(*menu);
    } else if (auto* popup = dynamic_cast<ui::Popup*>(&screen)) {
      menus.OpenPopup(*popup);
    } else {
      screen.Show();
    }
    Check(screen.GetNode(), screen.GetNode().Id());
    menus.ClosePopup();
    if (!dynamic_cast<ui::Menu*>(&screen)) screen.Hide();
  }

  void ToLobby() { Play("relaunch\ninclude steps/back-to-lobby.play"); }

  // A set, so a fault with the same text on several screens is reported once.
  std::set<std::string> faults;
};

TEST_P(EveryScreen, IsTranslatedAndFits) {
  Launch({.screenPixels = Vec2(GetParam().width, GetParam().height)});
  // An error that the game logs during the walk counts as a fault, beside those that the audit
  // finds.
  engine::Log::OnMessage().Subscribe(&*driver, [this](const engine::LogEntry& entry) {
    if (entry.level == engine::LogLevel::Error) faults.insert(entry.text);
  });
  engine::Prefs::SetInt("SELECTED_LANGUAGE", GetParam().language);
  Step();
  Check(engine::Scenes::Root(), "Launch");
  Play("include steps/to-lobby.play");
  Check(engine::Scenes::Root(), "Everything");

  // Opening a menu may start a round, so the game is launched anew after each.
  const size_t count = engine::Scenes::FindAll<ui::Menu>().size();
  // Without a lower limit, a search that found no menus would let the loop below pass having
  // checked nothing.
  ASSERT_GT(count, 5U);
  for (size_t i = 0; i < count; ++i) {
    // The menus are looked up again on each pass, because the relaunch in ToLobby replaces the
    // scenes that the earlier references came from. The index stands for the same menu only while
    // the search keeps its order, and at() throws if a launch finds fewer.
    OpenAndCheck(*engine::Scenes::FindAll<ui::Menu>().at(i));
    ToLobby();
  }
  // Menus were covered above, a visible group needs no opening, and one under an inactive parent
  // would not appear even when shown. Nothing relaunches in this loop, so a single search serves
  // all of it.
  for (const auto& group : engine::Scenes::FindAll<ui::Group>()) {
    if (!group->GetNode().Get<ui::Menu>() && !group->Visible() &&
        group->GetNode().Parent()->ActiveInHierarchy())
      OpenAndCheck(*group);
  }
  driver->Quit();
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

/// The screens in the states that fill them most: the quests with one to claim and the mission with items
/// won, after a round; the lobby at level 5 with its medals and the wheel's countdown; the quests again after
/// a relaunch; the paw hunt with its rewards, some locked.
TEST_P(EveryScreen, FitsWhenFilledByPlay) {
  Launch({.screenPixels = Vec2(GetParam().width, GetParam().height)});
  engine::Prefs::SetInt("SELECTED_LANGUAGE", GetParam().language);
  Step();
  Play(R"(include steps/easy-first-room.play
include steps/no-daily-popup.play
set /todayRewards/doublePaymentVideoCount 0
set /rooms/0/daubXP 3000
include steps/to-lobby.play
rounds 3
until #collectBTN 60
tap #collectBTN)");
  // A missing node counts as not shown. A node that is found must hold a Popup, since the result
  // of Get is used unchecked.
  const auto shown = [](std::string_view id) {
    const engine::Node* node = engine::Scenes::Root().Find(id);
    return node && node->Get<ui::Popup>()->Visible();
  };
  bool sawQuests = false, sawMission = false;
  // The two popups may come in either order, so both are polled for: at most 40 passes of half a
  // second, about 20 seconds plus the time the checks take. The flags keep each from being checked
  // twice.
  for (int step = 0; step < 40 && !(sawQuests && sawMission); ++step) {
    Wait(0.5);
    if (!sawMission && shown("missionsPUP")) {
      Check(NodeWithId("missionsPUP"), "missions-won");
      sawMission = true;
    }
    if (!sawQuests && shown("questsPUP")) {
      Check(NodeWithId("questsPUP"), "quests-to-claim");
      sawQuests = true;
      Play("tap #questsPUP/closeBTN");
    }
    // Other popups that a round can bring are dismissed, so that they do not stand in the way of
    // the two awaited.
    if (shown("levelUpPUP") || shown("RateUs_PUP") || shown("leaderboardPUP")) Play("back");
  }
  EXPECT_TRUE(sawMission) << "no mission popup after the rounds";
  EXPECT_TRUE(sawQuests) << "no quests popup after the rounds";
  Play(R"(include steps/close-quests.play
if #leaveRoomBTN tap #leaveRoomBTN
include steps/back-to-lobby.play
rounds 1
until #collectBTN 60
tap #collectBTN
set /rooms/0/daubXP 3
relaunch
include steps/back-to-lobby.play
include steps/close-event-popups.play
expect #header/levelTXT "5")");
  Check(NodeWithId("Lobby_MENU"), "lobby-level-5");
  Play("tap #QuestsBTN\nuntil #questsPUP");
  Check(NodeWithId("questsPUP"), "quests-relaunched");
  Play(
      "tap #questsPUP/closeBTN\nwait 1\ntap #ClickerGameBTN\nuntil #clickerGame_MENU 20\nuntil "
      "#howToPlayPUP");
  Check(NodeWithId("howToPlayPUP"), "paw-hunt-how-to-play");
  Play("tap #howToPlayPUP/closeBTN\nwait 1");
  Check(NodeWithId("clickerGame_MENU"), "paw-hunt");
  Play("tap #clickerRewardsBTN\nuntil #rewardsPUP");
  Check(NodeWithId("rewardsPUP"), "paw-hunt-rewards");

  // The other language, chosen in the settings, reaches the quests and the mission at once.
  const bool english = GetParam().language == 0;
  // The braces take the name of the language to switch to, so a run begun in English taps
  // "Español".
  Play(fmt::format(R"(back
wait 1
tap #closeButton
until #Lobby_MENU 10
include steps/open-settings.play
tap #languageBTN
tap "{}"
wait 1
back
wait 1
tap #QuestsBTN
until #questsPUP)",
                   english ? "Español" : "English"));
  // The suffix here is the language switched to, while Check still appends the one the run began
  // with: "quests-switched-es-1280x720-en".
  Check(NodeWithId("questsPUP"), english ? "quests-switched-es" : "quests-switched-en");
  Play("tap #questsPUP/closeBTN\nwait 1\ntap #MissionsBTN\nuntil #missionsPUP");
  Check(NodeWithId("missionsPUP"), english ? "missions-switched-es" : "missions-switched-en");
  driver->Quit();
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

/// The testers' overlay over the lobby, on its counters and its cheats.
TEST_P(EveryScreen, FitsUnderTheTestersOverlay) {
  Launch({.screenPixels = Vec2(GetParam().width, GetParam().height), .tool = app::DeveloperTool::Overlay});
  engine::Prefs::SetInt("SELECTED_LANGUAGE", GetParam().language);
  Step();
  Play("include steps/overlay-to-lobby.play\nwait 1");
  Check(engine::Scenes::Root(), "overlay-counts");
  Play("tap #CheatsTab\nwait 1");
  Check(engine::Scenes::Root(), "overlay-cheats");
  driver->Quit();
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

// Three sizes in two languages make six displays, and each runs the three TEST_P tests. Test names
// take an underscore before the language, as in "1280x720_en", because GoogleTest allows no hyphen
// there.
INSTANTIATE_TEST_SUITE_P(, EveryScreen,
                         testing::Values(Display{1280, 720, 0}, Display{1280, 720, 1}, Display{1024, 768, 0},
                                         Display{1024, 768, 1}, Display{1680, 720, 0}, Display{1680, 720, 1}),
                         [](const auto& info) {
                           return fmt::format("{}x{}_{}", info.param.width, info.param.height,
                                              info.param.language == 0 ? "en" : "es");
                         });

using ScreenAudit = GameTest;

// Each of the three elements has one flaw, and the faults are expected in the order of the
// elements. The second text is given by value and is not reported as untranslated, only as too
// long for its box.
TEST_F(ScreenAudit, FindsEachFaultOfABrokenScreen) {
  LoadScene(R"(<LocalizationManager/><Node id="broken">
    <Text text="A label that nobody translated" anchor="top" pos="0 20" size="600 50"/>
    <Text value="Far too long for its little box" size="60 20"/>
    <Button style="green" text="OK" anchor="right" pos="40 0"/></Node>)");
  const std::vector<std::string> faults = AuditScreen(NodeWithId("broken"));
  ASSERT_EQ(faults.size(), 3U) << testing::PrintToString(faults);
  EXPECT_TRUE(faults[0].starts_with("untranslated"));
  EXPECT_TRUE(faults[1].starts_with("outside its box"));
  EXPECT_TRUE(faults[2].starts_with("off the screen"));
}

// Only the popup is audited, yet its first button is faulted for covering the timer outside it.
// The second button also lies over an outside text, but the panel drawn before it already hides
// that text, so it is no fault.
TEST_F(ScreenAudit, FindsAButtonOverAnotherTextButNotOneOnAPanelThatHidesIt) {
  LoadScene(R"(<LocalizationManager/>
    <Text id="timer" value="00:00" anchor="top-right" pos="-20 20" size="120 40"/>
    <Text value="Behind the panel" anchor="left" pos="40 0" size="300 40"/>
    <Popup id="popup" motion="none">
      <Button style="green" text="OK" anchor="top-right" pos="-100 10"/>
      <Solid color="white" anchor="left" size="500 200"/>
      <Button style="green" text="OK" anchor="left" pos="60 0"/>
      <Text value="Its own" anchor="left" pos="60 70" size="300 40"/>
    </Popup>)");
  Get<ui::Popup>("popup").Show();
  Wait(0.1);
  const std::vector<std::string> faults = AuditScreen(NodeWithId("popup"));
  ASSERT_EQ(faults.size(), 1U) << testing::PrintToString(faults);
  EXPECT_TRUE(faults[0].starts_with("covers the text \"00:00\"")) << faults[0];
}

TEST_F(ScreenAudit, FindsATextThatAnythingDrawnLaterCoversOrThatTheEdgeCuts) {
  struct Case {
    const char *elements, *fault;
  };
  // A null fault marks a scene that must pass. An opaque solid over the whole of a text hides it
  // and is accepted, while the same solid at 0.9 leaves it showing through and is a fault. Boxes
  // that overlap only at a corner pass, as the "O" and the disc do. Buttons 60 apart touch, and
  // those 120 apart do not.
  const Case cases[] = {
      {R"(<Text value="Coins" size="200 40"/><Image picture="kit/panel_green" pos="100 0" size="200 40"/>)",
       "covers the text \"Coins\""},
      {R"(<Text value="Rewards" size="200 40"/><Text value="How to play" pos="40 10" size="200 40"/>)",
       "covers the text \"Rewards\""},
      {R"(<Text value="Rounds" size="200 40"/><Solid color="shadow 0.9" size="300 60"/>)",
       "covers the text \"Rounds\""},
      {R"(<Text value="Hidden" size="200 40"/><Solid color="shadow" size="300 60"/>)", nullptr},
      {R"(<Text value="O" pos="0 0" size="40 40"/><Image picture="kit/disc" pos="36 36" size="60 60"/>)",
       nullptr},
      {R"(<Text value="Edge" anchor="top-left" pos="-30 100" size="120 40"/>)",
       "cut by the window's edge \"Edge\""},
      {R"(<Button style="green" pos="0 0"/><Button style="green" pos="0 60"/>)", "touches the button"},
      {R"(<Button style="green" pos="0 0"/><Button style="green" pos="0 120"/>)", nullptr},
      {R"(<Button style="green" text="OK" anchor="top" pos="0 8"><Image picture="kit/disc" anchor="top-left" pos="-30 -30" size="40 40"/></Button>)",
       "cut by the window's edge"},
  };
  for (const auto& [elements, fault] : cases) {
    SCOPED_TRACE(elements);
    LoadScene(fmt::format(R"(<LocalizationManager/><Node id="screen" anchor="fill">
      {}</Node>)",
                          elements));
    Wait(0.1);
    const std::vector<std::string> faults = AuditScreen(NodeWithId("screen"));
    if (!fault) {
      EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
      continue;
    }
    // Stops here on a wrong count, since the next line reads the first element.
    ASSERT_EQ(faults.size(), 1U) << testing::PrintToString(faults);
    EXPECT_TRUE(faults[0].starts_with(fault)) << faults[0];
  }
}

// The first text is all Spanish and passes. "Daubs 12" is faulted for its word and not its number,
// and "números Odd" for the one English word in it, which the fault quotes in lower case.
TEST_F(ScreenAudit, FindsEnglishLeftInAnotherLanguage) {
  LoadScene(R"(<LocalizationManager/><Node id="screen" anchor="fill">
    <Text value="números impares" anchor="top" pos="0 20" size="400 40"/>
    <Text value="Daubs 12" anchor="top" pos="0 80" size="400 40"/>
    <Text value="números Odd" anchor="top" pos="0 140" size="400 40"/></Node>)");
  LocalizationManager::Instance->ChangeSelectedLanguage(1);
  Wait(0.1);
  const std::vector<std::string> faults = AuditScreen(NodeWithId("screen"));
  ASSERT_EQ(faults.size(), 2U) << testing::PrintToString(faults);
  EXPECT_TRUE(faults[0].starts_with("not in the chosen language (\"daubs\")")) << faults[0];
  EXPECT_TRUE(faults[1].starts_with("not in the chosen language (\"odd\")")) << faults[1];
}

TEST_F(ScreenAudit, PassesATextThatThePopupsDimDarkensButNotAFaintTintOrTheHeader) {
  struct Case {
    const char *tint, *holder;
    size_t faults;
  };
  // The button overlaps the label in all three cases. A tint of 0.62 darkens the label enough to
  // excuse that, and 0.2 does not. The third case differs from the first only in the holder's id,
  // which shows that the header gets no such excuse.
  for (const auto& [tint, holder, faultCount] :
       {Case{"shadow 0.62", "lobby", 0}, Case{"shadow 0.2", "lobby", 1},
        Case{"shadow 0.62", "headerBoosterBar", 1}}) {
    SCOPED_TRACE(fmt::format("{} in {}", tint, holder));
    LoadScene(fmt::format(R"(<LocalizationManager/>
      <Node id="{}"><Text value="Label" anchor="bottom-left" pos="20 -20" size="120 40"/></Node>
      <Popup id="popup" motion="none">
        <Solid color="{}" anchor="fill"/>
        <Button style="green" text="OK" anchor="bottom-left" pos="30 -20"/>
      </Popup>)",
                          holder, tint));
    Get<ui::Popup>("popup").Show();
    Wait(0.1);
    const std::vector<std::string> faults = AuditScreen(NodeWithId("popup"));
    EXPECT_EQ(faults.size(), faultCount) << testing::PrintToString(faults);
  }
}

}  // namespace
