/*
 * Checks how HighlighterManager lifts interface items above a dimmed backdrop and puts them back
 * into their row. The scene holds a scaled, clipped row of buttons beside the highlighter's own
 * layout, so a lifted item changes parents and has to keep its place on screen. The helpers look
 * at the node tree, the backdrop and hit testing rather than at the manager's own list, because an
 * item can leave that list before it is back in its row.
 */
#include "bingo/tutorial/highlighter_manager.h"

#include "engine/menus/ui_element.h"
#include "engine/ui/canvas.h"
#include "support/game_test.h"

namespace {

class HighlighterTest : public GameTest {
 protected:
  void SetUp() override {
    LoadScene(R"(<Node clip="true" size="500 200" scale="1.2">
                   <Row id="row" gap="20">
                     <Button id="a" size="100"/> <Button id="b" size="100"/> <Button id="c" size="100"/>
                     <Button id="off" size="100" active="false"/>
                   </Row>
                 </Node>
                 <Include file="bingo/highlighter.xml"/>)");
  }

  static HighlighterManager& Highlighter() { return *HighlighterManager::Instance; }
  static bool IsDim() { return Get<ui::Element>("highlighterBGUIE").Visible(); }
  static bool IsLifted(const char* id) { return NodeWithId(id).IsInside(NodeWithId("highlighterParent")); }
  // The hit test has to return the item itself at its own position, so anything lying over it
  // makes this false.
  static bool TakesTaps(const char* id) {
    return ui::Canvas::HitTest(NodeWithId(id).Position()) == &NodeWithId(id);
  }
  /// The ids in the row, in order.
  static std::string Row() {
    std::string ids;
    // Inactive children are listed too, and a leftover placeholder would show up as an extra pair
    // of brackets.
    for (const auto& child : NodeWithId("row").Children()) ids += "[" + child->Id() + "]";
    return ids;
  }
};

TEST_F(HighlighterTest, ALiftedItemAndItsNeighboursKeepTheirPlacesAndOnlyItTakesTaps) {
  const engine::Rect b = NodeWithId("b").WorldRect();
  const engine::Vec2 c = NodeWithId("c").Position();
  Highlighter().HighlightItem(NodeWithId("b"));
  Wait(1);
  // The lifted item has a new parent, so its place is compared with a small tolerance. Its
  // neighbour stays in the row and must match exactly.
  EXPECT_LT(engine::Length(NodeWithId("b").WorldRect().position - b.position), 0.01F);
  EXPECT_LT(engine::Length(NodeWithId("b").WorldRect().size - b.size), 0.01F);
  EXPECT_EQ(NodeWithId("c").Position(), c);
  EXPECT_TRUE(TakesTaps("b"));
  EXPECT_FALSE(TakesTaps("c"));
}

TEST_F(HighlighterTest, TheLastItemGoesBackOnlyOnceTheBackdropHasFaded) {
  // Lifting a twice counts once: a single release sends it back. It goes at once because b still
  // needs the backdrop.
  for (const char* id : {"a", "b", "a"}) Highlighter().HighlightItem(NodeWithId(id));
  Wait(1);
  Highlighter().UnHighlightItem(NodeWithId("a"), false);
  EXPECT_FALSE(IsLifted("a"));
  EXPECT_TRUE(IsDim());
  Highlighter().UnHighlightItem(NodeWithId("b"), false);
  // The list is empty as soon as b is released, while b itself stays lifted until the fade ends.
  EXPECT_TRUE(Highlighter().IsHighlighterListEmpty());
  EXPECT_TRUE(IsLifted("b"));
  Wait(1);
  EXPECT_EQ(Row(), "[a][b][c][off]");
  EXPECT_TRUE(TakesTaps("c"));
}

TEST_F(HighlighterTest, AWaitingItemGoesBackWhenAnotherIsLifted) {
  Highlighter().HighlightItem(NodeWithId("a"));
  Wait(1);
  // Item a is waiting for the fade when c is lifted. The backdrop then stays, so a has to be
  // returned without it.
  Highlighter().UnHighlightItem(NodeWithId("a"), false);
  Highlighter().HighlightItem(NodeWithId("c"));
  Wait(1);
  EXPECT_FALSE(IsLifted("a"));
  EXPECT_TRUE(IsLifted("c") && IsDim());
  Highlighter().UnHighlightAll();
  // One frame is enough here, since releasing everything does not wait for a fade.
  Step();
  EXPECT_EQ(Row(), "[a][b][c][off]");
  EXPECT_FALSE(IsDim());
}

TEST_F(HighlighterTest, AnInactiveItemIsRefusedAndADelayedOneWaits) {
  Highlighter().HighlightItem(NodeWithId("off"));
  Highlighter().HighlightItem(NodeWithId("a"), 1);
  // The delay is one second: nothing is listed or dimmed at 0.9, and the item is up by 1.1.
  Wait(0.9);
  EXPECT_TRUE(Highlighter().IsHighlighterListEmpty());
  EXPECT_FALSE(IsDim());
  Wait(0.2);
  EXPECT_TRUE(IsLifted("a"));
}

}  // namespace
