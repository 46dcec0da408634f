/*
 * Builds small scenes from markup and checks interface components by what their nodes look like
 * after drags, taps and waited time: scroll views that snap, motions, counting texts, layouts,
 * switchers and screens fitted to the safe area. Most expected values are worked out from sizes
 * and times in the markup, so changing one there means working out the numbers again. Drags start
 * at the middle of the 1280 by 720 canvas, where the scroll views lie. Rows within a loop build on
 * each other, as each starts where the one before ended.
 */
#include "bingo/lobby/room_elements_auto_layout.h"
#include "engine/effects/part_animator.h"
#include "engine/effects/particle_system.h"
#include "engine/menus/ui_element.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "shell/motion/animation_storage.h"
#include "shell/motion/move_to_rect.h"
#include "shell/motion/point_to_point_motion.h"
#include "shell/motion/spine_animator.h"
#include "shell/motion/trail_motion.h"
#include "shell/scrolling/paged_scroll_view.h"
#include "shell/scrolling/selection_scroll_view.h"
#include "shell/widgets/custom_toggle.h"
#include "shell/widgets/ui_elements_switcher.h"
#include "support/game_test.h"

namespace {

using engine::Vec2;

using Widgets = GameTest;

TEST_F(Widgets, TheCarouselSnapsToAvailablePagesAndEnlargesTheirTile) {
  LoadScene(
      R"(<ScrollView id="view" with="SelectionScrollView" totalPages="5" elementsPerPage="1" size="200 300">
    <Row><Repeat count="5"><Button id="UIELements" size="200 300"/></Repeat></Row></ScrollView>)");
  auto& carousel = Get<SelectionScrollView>("view");
  // A page is 200 wide and a drag has to pass half of it: -80 falls back to page 0 and -120
  // reaches page 1. From there -600 ends on page 2, not three pages on.
  for (const auto& [distance, page] : {std::pair{-80, 0}, {-120, 1}, {-600, 2}, {80, 2}, {120, 1}}) {
    driver->Drag({640, 360}, {distance, 0});
    Wait(1);
    EXPECT_EQ(carousel.GetCurrentPage(), page) << distance;
    // Five pages make four steps between 0 and 1, hence 0.25 for each page.
    EXPECT_FLOAT_EQ(Get<ui::ScrollView>("view").NormalizedPosition().x, page * 0.25F);
    for (int tile = 0; tile < 5; ++tile)
      EXPECT_FLOAT_EQ(NodeWithId("view").Child(0).Child(tile).Scale().x, tile == page ? 1.2 : 1);
  }
  // The carousel is on page 1 here and has five tiles, so there is no element 7; after both calls
  // it must be on page 2.
  carousel.GoToPageWithElement(7, true);
  carousel.GoToNext();
  EXPECT_EQ(carousel.GetCurrentPage(), 2);

  carousel.GoToPrevious();
  // Long enough for the move to page 1 to be under way but not finished, so the tap lands in the
  // middle of it. The view must still come to rest on 0.25.
  Wait(0.1);
  driver->TapAt({640, 360});
  Wait(1);
  EXPECT_FLOAT_EQ(Get<ui::ScrollView>("view").NormalizedPosition().x, 0.25) << "a tap left it between pages";
}

TEST_F(Widgets, ALongSwipeStepsAndAShortOneReturns) {
  LoadScene(
      R"(<ScrollView id="view" with="SwipableScrollView SwipeArea" mySwipeArea="." steps="0 0.5 1"><Node size="3000 100"/></ScrollView>)");
  // A swipe of 400 goes one step on, while 300 springs back to the step it started from. The last
  // swipe pushes against the first step and stays at 0.
  for (const auto& [distance, position] : {std::pair{-400, 0.5F}, {-300, 0.5F}, {400, 0.0F}, {400, 0.0F}}) {
    driver->Drag({640, 360}, {distance, 0});
    Wait(1);
    EXPECT_FLOAT_EQ(Get<ui::ScrollView>("view").NormalizedPosition().x, position);
  }
}

TEST_F(Widgets, ATapSendsAnIconAndATrailToTheirTarget) {
  LoadScene(R"(<Button id="from" size="100" pos="-400 0"/><Node id="to" size="10" pos="400 -200"/>
    <Image id="icon" style="flying" picture="kit/coin"/><TrailMotionPool id="trails"><TrailMotion prefab="trail"/></TrailMotionPool>)");
  auto& icon = Get<PointToPointMotion>("icon");
  int arrivals = 0;
  // The icon owns the subscription and the arrival callback, while the trail comes from the pool
  // with each tap.
  Get<ui::Button>("from").onClick.Subscribe(&icon, [&] {
    icon.GoTo(NodeWithId("from"), NodeWithId("to").Position(), 0.3F, 1);
    Get<TrailMotionPool>("trails").GetOne().GoToDestination(&NodeWithId("from"), NodeWithId("to"), 1.4F, true,
                                                            {&icon, [&] { ++arrivals; }});
  });
  // The icon stays hidden for the first second and then shows up on its way.
  Play("tap #from\nabsent #icon\nwait 1\nuntil #icon 0");
  // The two ends lie 400 to either side of the centre at 640, so this is about halfway.
  EXPECT_NEAR(icon.GetNode().Position().x, 640, 15);
  Play("wait 0.6\nabsent #icon");
  EXPECT_FALSE(icon.inMotion());
  EXPECT_EQ(arrivals, 1);
  // The pool's node has been moved to the target, where the celebration particles then play.
  EXPECT_EQ(NodeWithId("pool").Position(), NodeWithId("to").Position());
  EXPECT_TRUE(Get<engine::ParticleSystem>("destinationCelebPS").IsPlaying());
}

TEST_F(Widgets, OneCountUpRoundsUpAndTheOthersTruncate) {
  LoadScene(R"(<Text id="up"/><Text id="down"/>)");
  auto& up = Get<ui::Text>("up");
  auto& down = Get<ui::Text>("down");
  up.Run(AnimationStorage::IncreaseTextNumbers(0, up, {}, 0, 10, 1));
  up.Run(AnimationStorage::IncreaseTextNumbersWithStatitcText(0, down, "/10", 0, 10, 1));
  Wait(0.05);
  // After 0.05 of a second the value is about 0.5, which one text rounds up to 1 and the other
  // cuts to 0.
  EXPECT_EQ(up.GetText() + " " + down.GetText(), "1 0/10");
  Wait(1);
  EXPECT_EQ(up.GetText() + " " + down.GetText(), "10 10/10");
  // Whatever the count does to size and colour on the way has to be undone at its end.
  EXPECT_EQ(up.GetNode().Scale(), Vec2(1));
  EXPECT_EQ(up.GetColor(), engine::Color());
}

TEST_F(Widgets, AnEntranceIsPlayedOnceAndTheIdleFollowsAtOnce) {
  LoadScene(
      R"(<PartAnimator id="plum" with="SpineAnimator" LoopCycle="true" spineAnimations="intro once, idle loop 2">
    <Clip id="intro" length="1"/><Clip id="idle" length="1"/></PartAnimator>)");
  Get<SpineAnimator>("plum").StartAnimation();
  // The samples fall at 0.7, 1.4, 2.1 and 2.8 seconds. The intro lasts one second, so it covers
  // the first sample only, and the idle clip must already be running at the second.
  for (const char* clip : {"intro", "idle", "idle", "idle"}) {
    Wait(0.7);
    EXPECT_EQ(Get<engine::PartAnimator>("plum").CurrentClip(), clip);
  }
}

TEST_F(Widgets, ACardFillsItsSlotEvenWhenHiddenOnTheWay) {
  LoadScene(
      R"(<Node id="screen"><MoveToRect id="card" size="50"/><Node id="slot" anchor="top-left" size="300 200"/></Node>)");
  Get<MoveToRect>("card").MoveToSlot(NodeWithId("slot"));
  // The card is still growing here, so hiding the screen interrupts the motion.
  Wait(0.1);
  EXPECT_LT(NodeWithId("card").Size().x, 300);
  // Hiding would leave the card at a size in between if the motion did not jump to its end; the
  // size is checked without another frame.
  NodeWithId("screen").SetActive(false);
  EXPECT_EQ(NodeWithId("card").Size(), Vec2(300, 200));
}

TEST_F(Widgets, TheFlexibleGridFitsItsChildrenAndNeverDividesByZero) {
  LoadScene(
      R"(<FlexibleGridLayout id="five" fitType="Width" size="320 210" gap="10"><Repeat count="5"><Node/></Repeat></FlexibleGridLayout>
    <FlexibleGridLayout fitType="Uniform"><Node id="none" active="false"/></FlexibleGridLayout>
    <FlexibleGridLayout fitType="FixedColumns" fitX="true" fitY="true" size="100"><Node id="only"/></FlexibleGridLayout>)");
  // Five children make three columns and two rows: (320 - 20) / 3 = 100 wide and (210 - 10) / 2 =
  // 100 high. The fifth is second in the second row, at 100 + 10 both ways.
  const engine::Rect last = NodeWithId("five").Child(4).LocalRect();
  EXPECT_EQ(last.position, Vec2(110, 110));
  EXPECT_EQ(last.size, Vec2(100, 100));
  // An inactive child leaves the grid with nothing to lay out, and the child keeps the size of the
  // canvas.
  EXPECT_EQ(NodeWithId("none").Size(), Vec2(1280, 720));
  EXPECT_EQ(NodeWithId("only").Size(), Vec2(100));
}

TEST_F(Widgets, TogglesAndSwitchersReportEveryRequest) {
  LoadScene(
      R"(<CustomToggle id="toggle" prefab="switch"/><UIElementsSwitcher id="pages" with="UIElementsAutoSwitcher">
    <Repeat count="4"><Element id="elements"><Text value="page {i}"/></Element></Repeat></UIElementsSwitcher>)");
  auto& toggle = Get<CustomToggle>("toggle");
  std::string values;
  toggle.toggled.Subscribe(&toggle, [&](bool value) { values += value ? "1" : "0"; });
  toggle.SetValue(true);
  Play("tap #toggle");
  // Setting the value from code is reported as well as the tap, which turns it off again.
  EXPECT_EQ(values, "10");

  // Going back from the first page wraps to the last; pages count from 0, so the fourth is page 3.
  Get<UIElementsSwitcher>("pages").Previous();
  Play("expect #pages \"page 3\" 0");
  // The second start must not leave two runs switching side by side; page 2 is where one run gets
  // to in 2.1 seconds.
  Get<UIElementsAutoSwitcher>("pages").StartSwitching();
  Get<UIElementsAutoSwitcher>("pages").StartSwitching();
  Play("wait 2.1\nexpect #pages \"page 2\" 0");
}

TEST_F(Widgets, ASteppedViewTurnsAPageOnAQuarterOfItAndKeepsToThePages) {
  LoadScene(R"(<ScrollView id="view" with="SteppedScrollView" horizontal="true" totalPages="3" size="200 300">
    <Node anchor="top-left" size="600 300"/></ScrollView>)");
  auto& pages = Get<SteppedScrollView>("view");
  int updates = 0;
  pages.OnPageUpdated.Subscribe(&pages, [&] { ++updates; });
  // A page is 200 wide, so a quarter is 50: 70 turns it in either direction and 40 does not. The
  // drag of -500 is two and a half pages and stops at the last one.
  for (const auto& [distance, page] : {std::pair{-70, 1}, {40, 1}, {70, 0}, {-500, 2}}) {
    driver->Drag({640, 360}, {distance, 0});
    Wait(1);
    EXPECT_EQ(pages.GetCurrentPage(), page) << distance;
    EXPECT_FLOAT_EQ(Get<ui::ScrollView>("view").NormalizedPosition().x, page * 0.5F) << distance;
  }
  // One update for each of the four drags, including the one that fell back to its page.
  EXPECT_EQ(updates, 4);
  pages.GoToNext();
  EXPECT_EQ(pages.GetCurrentPage(), 2);
  EXPECT_EQ(updates, 5) << "a page that stays is still reported";
}

TEST_F(Widgets, ASnappingViewStepsRoundFromItsLastPanel) {
  LoadScene(R"xml(<ScrollSnap id="view" with="ScrollSnapStepController" scrollSnap="." size="200 100">
      <Row anchor="top-left" size="1000 100" gap="0"><Repeat count="5"><Node size="200 100"/></Repeat></Row>
    </ScrollSnap>
    <Button id="forward" anchor="top-left" size="100" tap="ScrollSnapStepController.StepElements(2)"/>
    <Button id="back" anchor="top-right" size="100" tap="ScrollSnapStepController.StepElements(-1)"/>)xml");
  auto& view = Get<ui::ScrollSnap>("view");
  view.GoToPanel(4);
  // Forward steps by 2 and goes round the five panels: 4 + 2 gives 1, then 3, then 0. Back from
  // panel 0 stays there and does not go round to 4.
  for (const auto& [button, panel] : {std::pair{"forward", 1}, {"forward", 3}, {"forward", 0}, {"back", 0}}) {
    Play(std::string("tap #") + button + "\nwait 0.5");
    EXPECT_EQ(view.CurrentPanel(), panel) << button;
    EXPECT_FLOAT_EQ(Get<ui::ScrollView>("view").NormalizedPosition().x, panel * 0.25F) << button;
  }
  // Subscribed after the button steps, so only the drag is reported. It covers one and a half
  // panels of 200 and settles on panel 2, with no report for panel 1.
  std::vector<int> reported;
  view.onPanelChanged.Subscribe(&view, [&](int panel) { reported.push_back(panel); });
  driver->Drag({640, 360}, {-300, 0});
  Wait(1);
  EXPECT_EQ(reported, std::vector{2}) << "a drag comes to rest on a panel";
  EXPECT_FLOAT_EQ(Get<ui::ScrollView>("view").NormalizedPosition().x, 0.5F);
}

TEST_F(Widgets, FittedNodesFollowTheirWidth) {
  LoadScene(
      R"(<Grid id="grid" with="GridFlexibleCellWidth" anchor="top-left" size="345 400" columns="2"><Node/><Node/></Grid>
    <Node id="linked" with="LinkScaleToRect" anchor="top-left" size="200 100"/>
    <Node id="forced" with="LinkScaleToRect" forceRatio="true" forcedRatio="0.01" anchor="top-left" size="300 10"/>
    <Node id="empty" with="LinkScaleToRect" anchor="top-left" size="0 10"/>)");
  // The cells come out square, with two of 150 fitting into the 345 and the rest left for spacing.
  EXPECT_EQ(Get<ui::Grid>("grid").CellSize(), Vec2(150, 150));
  EXPECT_EQ(NodeWithId("grid").Child(1).Size(), Vec2(150, 150));
  // The width at the start counts as scale 1, so 300 / 200 = 1.5 on both axes. The change is
  // picked up on the next frame, hence the step.
  NodeWithId("linked").SetSize({300, 100});
  Step();
  EXPECT_FLOAT_EQ(NodeWithId("linked").Scale().x, 1.5F);
  EXPECT_FLOAT_EQ(NodeWithId("linked").Scale().y, 1.5F);
  // The forced ratio replaces the starting width: 300 * 0.01 = 3.
  EXPECT_FLOAT_EQ(NodeWithId("forced").Scale().x, 3);
  EXPECT_EQ(NodeWithId("empty").Scale(), Vec2(1)) << "a node without a width keeps its scale";
}

TEST_F(Widgets, TheSafeAreaKeepsScreensClearOfANotch) {
  struct Case {
    engine::Edges inset;
    engine::Vec2 anchorMin, anchorMax;
  };
  // A 1080x2340 phone whose notch and bar take 80 pixels at the top and at the bottom, and a desktop window.
  const Case cases[] = {{{0, 80, 0, 80}, {0, 80.0F / 2340}, {1, 2260.0F / 2340}}, {{}, {0, 0}, {1, 1}}};
  for (const Case& test : cases) {
    // The running game has to be gone before another one is launched with different screen
    // settings.
    driver.reset();
    Launch({.screenPixels = Vec2(1080, 2340), .safeAreaInsets = test.inset, .firstScene = ""});
    LoadScene(R"(<SafeAreaManager safeAreaTransforms="screen header"/>
      <Node id="screen" margin="10"/><Node id="header" anchor="fill-top" size="0 78"/><Node id="other"/>)");
    // Both listed nodes get the anchors of the whole safe area, even the header, which the markup
    // ties to the top edge.
    for (const char* id : {"screen", "header"}) {
      const engine::Placement& placement = NodeWithId(id).GetPlacement();
      // Anchors are fractions of the screen, so 80 of 2340 pixels is about 0.034, and floats need
      // the tolerance.
      EXPECT_NEAR(placement.anchorMin.x, test.anchorMin.x, 1e-4) << id;
      EXPECT_NEAR(placement.anchorMin.y, test.anchorMin.y, 1e-4) << id;
      EXPECT_NEAR(placement.anchorMax.x, test.anchorMax.x, 1e-4) << id;
      EXPECT_NEAR(placement.anchorMax.y, test.anchorMax.y, 1e-4) << id;
    }
    EXPECT_EQ(NodeWithId("screen").GetPlacement().offsetMin, Vec2(10)) << "the margins stay";
    EXPECT_EQ(NodeWithId("other").GetPlacement(), engine::Placement()) << "an unlisted node stays";
  }
}

TEST_F(Widgets, TheHeaderAndTheLobbyKeepBelowANotch) {
  // A notch of 40 pixels at the top of a window of the canvas's own size.
  Launch({.safeAreaInsets = {0, 40, 0, 0}});
  Play("include steps/to-lobby.play");
  for (const char* id : {"Lobby_MENU", "header"}) {
    const engine::Rect rect = NodeWithId(id).WorldRect();
    EXPECT_NEAR(rect.position.y, 40, 0.5) << id;
    EXPECT_NEAR(rect.size.x, 1280, 0.5) << id;
  }
  // The menu gives up the height that the notch takes, 720 - 40 = 680, instead of sliding down and
  // out of the window.
  EXPECT_NEAR(NodeWithId("Lobby_MENU").WorldRect().size.y, 680, 0.5);
}

TEST_F(Widgets, APictureAndAColourCycleWhileAsked) {
  LoadScene(
      R"(<Image id="picture" with="SpriteAutoSwitcher" targetImage="." sprites="kit/coin kit/flower kit/lock"
        timeBetweenSwitches="1" size="50"/>
    <Button id="start" anchor="top-left" size="100" tap="SpriteAutoSwitcher.StartSwitching"/>
    <Button id="stop" anchor="top-right" size="100" tap="SpriteAutoSwitcher.StopSwitching"/>
    <Image id="glow" picture="kit/glow" with="UIGradientLoop" loopGradient="red blue" speed="0.5" anchor="bottom" size="50"/>)");
  const auto shown = [] { return Get<ui::Image>("picture").GetPicture().Name(); };
  EXPECT_EQ(shown(), "kit/coin");
  Play("tap #start");
  // Three pictures, one second each: the fourth wait has gone round past the first picture again.
  for (const char* picture : {"kit/flower", "kit/lock", "kit/coin", "kit/flower"}) {
    Wait(1);
    EXPECT_EQ(shown(), picture);
  }
  // More than two periods pass, so a switch that was still due would show.
  Play("tap #stop\nwait 2.5");
  EXPECT_EQ(shown(), "kit/flower");

  const auto colour = [] { return Get<ui::Image>("glow").GetColor(); };
  // The phase of the loop is unknown at this point, so later colours are compared with this one
  // and not with red or blue.
  const engine::Color first = colour();
  // At a speed of 0.5 a loop takes 1 / 0.5 = 2 seconds, and one second is the far side of it.
  Wait(1);
  EXPECT_GT(std::abs(colour().r - first.r), 0.3F) << "half a loop away";
  Wait(1);
  EXPECT_NEAR(colour().r, first.r, 0.02F) << "a whole loop every two seconds";
  EXPECT_NEAR(colour().b, first.b, 0.02F);
}

TEST_F(Widgets, RoomsAreSpacedLikeTheFirstTwo) {
  LoadScene(R"(<Node id="rooms" with="RoomElementsAutoLayout" Elements="room">
    <Node id="room" anchor="top-left" pos="0 0" size="10"/><Node id="room" anchor="top-left" pos="100 40" size="10"/>
    <Node id="room" anchor="top-left" pos="500 0" size="10"/><Node id="room" anchor="top-left" pos="0 300" size="10"/></Node>)");
  // The third and fourth rooms lose their own places. They go on by the horizontal gap of the
  // first two, 100, and take the height of the second, 40.
  Get<RoomElementsAutoLayout>("rooms").SortElements();
  std::vector<Vec2> places;
  for (int i = 0; i < 4; ++i) places.push_back(NodeWithId("rooms").Child(i).LocalPosition());
  // The other places are given relative to the first room, so the check does not depend on how the
  // anchor turns into a local position.
  const Vec2 start = places[0];
  EXPECT_EQ(places,
            (std::vector<Vec2>{start, start + Vec2(100, 40), start + Vec2(200, 40), start + Vec2(300, 40)}));
}

}  // namespace
