/*
 * Loads scenes from text to check error messages, the binding of fields to nodes, cloning and
 * additive loading. The small Panel component stands for a user of the format: it binds one
 * caption and a list of rows by id, and its Add can be called from a tap attribute.
 */
#include "engine/loading/registration.h"
#include "engine/system/files.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace {

class Panel final : public engine::Component {
 public:
  void Add(int amount) { total += amount; }

  // The binding must find exactly one node with this id and of this kind; none, several or another
  // kind is an error when the scene loads.
  Field<ui::Text> caption{this, "caption"};
  Fields<Node> rows{this, "row"};
  int total = 0;
};
const engine::Registration<Panel> kPanel("TestPanel", {{"Add", &Panel::Add}});

using SceneFile = GameTest;

TEST_F(SceneFile, AMistakeNamesItsFileLineAndCause) {
  // A literal containing a bracket followed by a quote needs the delimiter x, or it would end
  // early.
  const std::pair<const char*, const char*> cases[] = {
      {R"(<Nonesuch/>)", "unknown component \"Nonesuch\""},
      {R"(<Text colour="pink"/>)", "unknown attribute \"colour\""},
      {R"(<Text style="shiny"/>)", "unknown style \"shiny\""},
      {R"(<Node prefab="shed"/>)", "unknown prefab \"shed\""},
      {R"(<Button prefab="round"/>)", "needs \"icon\""},
      {R"(<Image picture="kit/nothing"/>)", "unknown picture \"kit/nothing\""},
      {R"(<Button sound="sfx/nothing"/>)", "unknown sound \"sfx/nothing\""},
      {R"(<Button tap="Button.Explode"/>)", "unknown action \"Button.Explode\""},
      {R"x(<Button tap="open(Nowhere)"/>)x", "\"Nowhere\""},
      {R"(<TestPanel row=""/>)", "caption: no node has the id"},
      {R"(<TestPanel row=""><Image id="caption"/></TestPanel>)", "of another kind"},
      {R"(<TestPanel row=""/><Text id="caption"/><Text id="caption"/>)", "could be"},
      {R"(<Node size="wide"/>)", "\"wide\" is not a number"},
      {R"(<Include file="nowhere.xml"/>)", "nowhere.xml"},
      {R"(<Node><Text></Node>)", "mismatch"},
  };
  // An empty scene is loaded while exceptions still fail the test, so a broken launch is not
  // mistaken for one of the expected errors.
  LoadScene("");
  driver->failOnException = false;
  for (const auto& [element, cause] : cases) {
    LoadScene(std::string("\n\n") + element);
    const auto logged = driver->TakeExceptions();
    ASSERT_EQ(logged.size(), 1U) << element;
    EXPECT_NE(logged[0].find("test.xml:3: "), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find(cause), std::string::npos) << logged[0];
  }
}

TEST_F(SceneFile, PrefabsAndRepeatsBindToTheirOwnNodesAlsoInAClone) {
  LoadScene(R"x(
    <Prefab name="list" size="200 300">
      <Param name="name"/><Param name="count" default="2"/>
      <Text id="caption" value="{name}"/>
      <Repeat count="{count}"><Node id="row" anchor="top-left" pos="0 {10+i*count}" size="5"/></Repeat>
      <Slot/>
    </Prefab>
    <Repeat each="first:-300, second:300" as="name:x">
      <TestPanel id="{name}" prefab="list" name="{name}" count="{index+3}" pos="{x} 0">
        <Button id="add" size="80" tap="TestPanel.Add(2); TestPanel.Add(5)"/>
      </TestPanel>
    </Repeat>)x");
  const Panel& second = Get<Panel>("second");
  EXPECT_EQ(second.caption->GetText(), "second");
  // The second panel has index 1, so its count is 1 + 3 = 4, and its last row, with i = 3, lies at
  // 10 + 3 * 4 = 22.
  ASSERT_EQ(second.rows.Count(), 4);
  EXPECT_EQ(second.rows[3]->LocalRect().position.y, 22);

  engine::Node& copy = second.GetNode().Clone(*second.GetNode().Parent());
  // The copy needs an id of its own to be addressed by a path, and a new position so that it does
  // not lie on top of the original.
  copy.SetId("copy");
  copy.SetPosition({640, 360});
  Play("tap #copy/add");
  // One tap runs both actions, 2 + 5 = 7, and they reach the copy's own panel; the original keeps
  // its 0.
  EXPECT_EQ(copy.Get<Panel>()->total, 7);
  EXPECT_EQ(second.total, 0);
}

TEST_F(SceneFile, AnAdditiveSceneWaitsForLeaveAndUnloadsAlone) {
  LoadScene(R"(<Node id="base"/>)");
  const std::string path = engine::Files::Data("extra.xml");
  engine::Files::Write(path, R"(<Scene><Node id="extra"/></Scene>)");
  const auto load = engine::Scenes::LoadAsync(path, engine::Scenes::Mode::Additive);
  // Activation is held back before a frame has run, so the load cannot finish first. It then rests
  // at 0.9, with none of its nodes in the scene.
  load->allowActivation = false;
  Play("wait 1\nabsent #extra");
  EXPECT_FLOAT_EQ(load->progress, 0.9F);
  load->allowActivation = true;
  Play("until #extra");
  // Unloading by path removes only what that file brought in; the base scene has to remain.
  engine::Scenes::Unload(path);
  Play("absent #extra 1\nuntil #base 0");
}

}  // namespace
