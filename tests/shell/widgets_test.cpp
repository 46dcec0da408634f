#include "engine/effects/part_animator.h"
#include "engine/effects/particle_system.h"
#include "engine/menus/ui_element.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "shell/motion/animation_storage.h"
#include "shell/motion/move_to_rect.h"
#include "shell/motion/point_to_point_motion.h"
#include "shell/motion/spine_animator.h"
#include "shell/motion/trail_motion.h"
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
  for (const auto& [distance, page] : {std::pair{-80, 0}, {-120, 1}, {-600, 2}, {80, 2}, {120, 1}}) {
    driver->Drag({640, 360}, {distance, 0});
    Wait(1);
    EXPECT_EQ(carousel.GetCurrentPage(), page) << distance;
    EXPECT_FLOAT_EQ(Get<ui::ScrollView>("view").NormalizedPosition().x, page * 0.25F);
    for (int tile = 0; tile < 5; ++tile)
      EXPECT_FLOAT_EQ(NodeWithId("view").Child(0).Child(tile).Scale().x, tile == page ? 1.2 : 1);
  }
  carousel.GoToPageWithElement(7, true);
  carousel.GoToNext();
  EXPECT_EQ(carousel.GetCurrentPage(), 2);

  carousel.GoToPrevious();
  Wait(0.1);
  driver->TapAt({640, 360});
  Wait(1);
  EXPECT_FLOAT_EQ(Get<ui::ScrollView>("view").NormalizedPosition().x, 0.25) << "a tap left it between pages";
}

TEST_F(Widgets, ALongSwipeStepsAndAShortOneReturns) {
  LoadScene(
      R"(<ScrollView id="view" with="SwipableScrollView SwipeArea" mySwipeArea="." steps="0 0.5 1"><Node size="3000 100"/></ScrollView>)");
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
  Get<ui::Button>("from").onClick.Subscribe(&icon, [&] {
    icon.GoTo(NodeWithId("from"), NodeWithId("to").Position(), 0.3F, 1);
    Get<TrailMotionPool>("trails").GetOne().GoToDestination(&NodeWithId("from"), NodeWithId("to"), 1.4F, true,
                                                            {&icon, [&] { ++arrivals; }});
  });
  Play("tap #from\nabsent #icon\nwait 1\nuntil #icon 0");
  EXPECT_NEAR(icon.GetNode().Position().x, 640, 15);
  Play("wait 0.6\nabsent #icon");
  EXPECT_FALSE(icon.inMotion());
  EXPECT_EQ(arrivals, 1);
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
  EXPECT_EQ(up.GetText() + " " + down.GetText(), "1 0/10");
  Wait(1);
  EXPECT_EQ(up.GetText() + " " + down.GetText(), "10 10/10");
  EXPECT_EQ(up.GetNode().Scale(), Vec2(1));
  EXPECT_EQ(up.GetColor(), engine::Color());
}

TEST_F(Widgets, AnEntranceIsPlayedOnceAndTheIdleFollowsAtOnce) {
  LoadScene(
      R"(<PartAnimator id="plum" with="SpineAnimator" LoopCycle="true" spineAnimations="intro once, idle loop 2">
    <Clip id="intro" length="1"/><Clip id="idle" length="1"/></PartAnimator>)");
  Get<SpineAnimator>("plum").StartAnimation();
  for (const char* clip : {"intro", "idle", "idle", "idle"}) {
    Wait(0.7);
    EXPECT_EQ(Get<engine::PartAnimator>("plum").CurrentClip(), clip);
  }
}

TEST_F(Widgets, ACardFillsItsSlotEvenWhenHiddenOnTheWay) {
  LoadScene(
      R"(<Node id="screen"><MoveToRect id="card" size="50"/><Node id="slot" anchor="top-left" size="300 200"/></Node>)");
  Get<MoveToRect>("card").MoveToSlot(NodeWithId("slot"));
  Wait(0.1);
  EXPECT_LT(NodeWithId("card").Size().x, 300);
  NodeWithId("screen").SetActive(false);
  EXPECT_EQ(NodeWithId("card").Size(), Vec2(300, 200));
}

TEST_F(Widgets, TheFlexibleGridFitsItsChildrenAndNeverDividesByZero) {
  LoadScene(
      R"(<FlexibleGridLayout id="five" fitType="Width" size="320 210" gap="10"><Repeat count="5"><Node/></Repeat></FlexibleGridLayout>
    <FlexibleGridLayout fitType="Uniform"><Node id="none" active="false"/></FlexibleGridLayout>
    <FlexibleGridLayout fitType="FixedColumns" fitX="true" fitY="true" size="100"><Node id="only"/></FlexibleGridLayout>)");
  const engine::Rect last = NodeWithId("five").Child(4).LocalRect();
  EXPECT_EQ(last.position, Vec2(110, 110));
  EXPECT_EQ(last.size, Vec2(100, 100));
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
  EXPECT_EQ(values, "10");

  Get<UIElementsSwitcher>("pages").Previous();
  Play("expect #pages \"page 3\" 0");
  Get<UIElementsAutoSwitcher>("pages").StartSwitching();
  Get<UIElementsAutoSwitcher>("pages").StartSwitching();
  Play("wait 2.1\nexpect #pages \"page 2\" 0");
}

}  // namespace
