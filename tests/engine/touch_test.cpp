/*
 * Drives the real input path of the UI with taps, drags and typed text, then reads the result back
 * from the scene. Each test loads its own small scene from markup, acts on it through the driver,
 * through raw touches or through a Play script, and checks nodes, widgets or menus. Points are in
 * screen units, with (640, 360) at the centre.
 */
#include "engine/menus/menu_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/game_test.h"

namespace {

using engine::Vec2;

class Touch : public GameTest {
 protected:
  /// The id of the button that a tap at that point clicks, or "".
  std::string Tapped(Vec2 point) {
    // Ids are appended, so a tap that clicked two buttons would give both names joined and fail
    // the comparison. The listeners write to clicked by reference and are registered under scope,
    // which is declared later and so destroyed first.
    std::string clicked;
    const engine::Object scope;
    for (const auto& button : engine::Scenes::FindAll<ui::Button>()) {
      button->onClick.Subscribe(&scope, [&clicked, button] { clicked += button->GetNode().Id(); });
    }
    driver->TapAt(point);
    return clicked;
  }
};

TEST_F(Touch, WhatIsDrawnOnTopGetsIt) {
  LoadScene(R"(
    <Button id="lifted" order="1" anchor="top-left" size="100"/>
    <Button id="floor" anchor="fill"/>
    <Button id="flat" scale="0" size="100"/>
    <Element visible="false"><Button id="hidden" size="100"/></Element>
    <Node anchor="top-right" size="100" clip="true"><Button id="clipped" anchor="right" size="400 100"/></Node>
    <Node anchor="bottom-left" size="200" block="true"><Button id="small" size="20"/></Node>
    <Button id="off" anchor="bottom-right" size="100" interactable="false"/>)");
  // The 20-wide button is centred at (100, 620) and ends at x 110. A tap at 130 still clicks it,
  // while one at 160 is too far away and is held back from the floor by the blocking node. At x
  // 1100 the wide button is clipped away, so the floor gets the tap. The disabled button clicks
  // nothing and lets nothing through.
  const std::pair<Vec2, const char*> cases[] = {
      {{50, 50}, "lifted"},  {{640, 360}, "floor"}, {{1200, 50}, "clipped"}, {{1100, 50}, "floor"},
      {{130, 620}, "small"}, {{160, 620}, ""},      {{1250, 700}, ""}};
  for (const auto& [point, id] : cases) EXPECT_EQ(Tapped(point), id) << point.x << " " << point.y;
}

TEST_F(Touch, TheSceneActionIsSwitchedOffApartFromListeners) {
  LoadScene(R"x(<Button id="button" size="100" tap="activate(lamp)"/><Node id="lamp" active="false"/>)x");
  Get<ui::Button>("button").SetSceneActionEnabled(false);
  EXPECT_EQ(Tapped({640, 360}), "button");
  EXPECT_FALSE(NodeWithId("lamp").ActiveSelf());
}

TEST_F(Touch, ADragThatStartsOnAButtonScrollsAndAFlingGlidesToTheEnd) {
  LoadScene(R"x(
    <ScrollView id="view" vertical="true" clip="true" size="300 400">
      <Column><Repeat count="8"><Button id="row{i}" size="300 100" tap="activate(lamp)"/></Repeat></Column>
    </ScrollView><Node id="lamp" active="false"/>)x");
  const auto& view = Get<ui::ScrollView>("view");
  // Eight rows of 100 in a view of 400 leave 400 to scroll, so a drag of 100 gives 0.25. The lamp
  // must stay absent, because a drag that begins on a button may not count as its tap.
  Play("drag #row2 0 -100\nwait 1\nabsent #lamp");
  EXPECT_NEAR(view.NormalizedPosition().y, 0.25, 0.03);
  ui::Input::TouchDown({640, 500});
  // Five moves carry the finger from 500 to 300, which adds 0.5 to the 0.25 already scrolled. The
  // last quarter has to come from the glide after release. The Step after each move spreads the
  // motion over frames.
  for (int y = 460; y > 260; y -= 40) {
    ui::Input::TouchMove({640, y});
    Step();
  }
  ui::Input::TouchUp({640, 300});
  Wait(3);
  EXPECT_EQ(view.NormalizedPosition().y, 1);
}

TEST_F(Touch, ReparentingKeepsThePlaceOnScreen) {
  LoadScene(
      R"(<Row scale="1.5" pos="100 50" size="400 100"><Node size="80"/><Node id="item" size="60 40"/></Row>
               <Node id="other" anchor="bottom-left" size="300" scale="0.5"/>)");
  const engine::Rect before = NodeWithId("item").WorldRect();
  NodeWithId("item").SetParent(NodeWithId("other"));
  EXPECT_LT(engine::Length(NodeWithId("item").WorldRect().position - before.position), 0.01);
  // The row's scale of 1.5 shows the 60 by 40 item as 90 by 60, and that must survive a parent
  // scaled by 0.5.
  EXPECT_LT(engine::Length(NodeWithId("item").WorldRect().size - Vec2(90, 60)), 0.01);
}

TEST_F(Touch, FormWidgetsTakeInput) {
  LoadScene(
      R"(<Column gap="30"><InputField id="name" prefab="field" limit="9"/><Toggle id="toggle" style="switch"/>
               <Slider id="slider" prefab="slider"/></Column>)");
  // Nothing has focus at the first type, so "lost" is dropped. The limit of 9 counts characters,
  // not bytes: it leaves "<b>añoñoñ", and erasing 2 gives "<b>añoñ".
  Play(
      "type \"lost\"\ntap #name\ntype \"<b>añoñoñoño\"\nerase 2\ntap #toggle\ndrag #slider 75 0\nexpect "
      "#content \"<b>añoñ|\"");
  EXPECT_EQ(Get<ui::InputField>("name").GetText(), "<b>añoñ");
  EXPECT_TRUE(Get<ui::Toggle>("toggle").IsOn());
  EXPECT_NEAR(Get<ui::Slider>("slider").Value(), 0.75, 0.01);
}

TEST_F(Touch, OneMenuAndOnePopupAreOpenAndBackFollowsFixedRoutes) {
  LoadScene(R"x(<MenuManager first="home"/>
    <Menu id="home"><Button id="on" size="100" tap="open(inner)"/></Menu>
    <Menu id="inner" previous="home"/><Popup id="first"/><Popup id="second"/>)x");
  std::string trace;
  auto& first = Get<ui::Popup>("first");
  first.OnHide.Subscribe(&first, [&] { trace += "hide "; });
  first.OnHideComplete.Subscribe(&first, [&] { trace += "complete"; });
  ui::MenuManager& menus = *ui::MenuManager::Instance;
  Play("tap #on\nabsent #home\nuntil #inner 0");
  menus.OpenPopup(first);
  Wait(1);
  menus.OpenPopup("second");
  // OnHide has fired by the time OpenPopup returns, but OnHideComplete comes later, so this check
  // must stand before the Wait.
  EXPECT_EQ(trace, "hide ");
  Wait(1);
  EXPECT_EQ(trace, "hide complete");
  EXPECT_FALSE(first.IsActive());

  menus.SetBackEnabled(false);
  Play("back\nuntil #second 0");
  menus.SetBackEnabled(true);
  // The first back closes only the popup, the second follows the inner menu's previous, and the
  // third finds home without a previous and stays there.
  Play("back\nabsent #second\nuntil #inner 0\nback\nuntil #home 0\nback\nuntil #home 0");
}

}  // namespace
