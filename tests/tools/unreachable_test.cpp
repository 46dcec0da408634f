// Without the developer options nothing of the tools is loaded: no scene of the game names them, and a game
// played from its first launch holds none of their components.
#include <filesystem>
#include <regex>
#include <set>

#include "engine/system/files.h"
#include "server_support/child_process.h"
#include "support/game_test.h"
#include "tools/overlay/cheat_panels.h"
#include "tools/overlay/qa_counters.h"
#include "tools/overlay/tool_overlay.h"
#include "tools/simulator/simulated_crowd.h"
#include "tools/simulator/tester_ai.h"

namespace {

namespace fs = std::filesystem;

// These are compared with tag names in the scene files, so a new tool component is only covered
// once its name is added here.
const std::set<std::string> kToolComponents{
    "TesterAI",         "TesterRoomIndex", "TesterBingoPlayersAI", "ToolOverlay",       "GameResults",
    "DebuggingManager", "AdminController", "MyDebugger",           "MenuAnimationTest", "ABTestManager"};

/// Every scene file that the game's two scenes include, however deep.
std::set<std::string> IncludedScenes() {
  const fs::path folder = engine::Files::Asset("scenes");
  std::set<std::string> seen;
  std::vector<std::string> waiting{"launch.xml", "main.xml"};
  const std::regex include(R"rx(<Include\s+file="([^"]+)")rx");
  while (!waiting.empty()) {
    const std::string name = waiting.back();
    waiting.pop_back();
    // A name that was seen before is skipped, so scenes that share an include are read once and a
    // circular include cannot loop forever.
    if (!seen.insert(name).second) continue;
    // A file that cannot be read counts as empty: its name stays in the result, but it leads to no
    // further scenes.
    const std::string text = engine::Files::Read(folder / name).value_or("");
    for (std::sregex_iterator match(text.begin(), text.end(), include), end; match != end; ++match)
      waiting.push_back((*match)[1]);
  }
  return seen;
}

TEST(DeveloperTools, AreInNoSceneOfTheGame) {
  const fs::path folder = engine::Files::Asset("scenes");
  // Only opening tags match, because the slash of a closing tag is not a letter. The name must be
  // followed by white space, a slash or the closing bracket.
  const std::regex tag(R"(<([A-Za-z]+)[\s/>])");
  const std::set<std::string> scenes = IncludedScenes();
  // Without this floor, a wrong folder or a broken include pattern would leave almost nothing to
  // search and the test would pass.
  EXPECT_GT(scenes.size(), 20U);
  for (const std::string& name : scenes) {
    EXPECT_FALSE(name.starts_with("tools/")) << name;
    const std::string text = engine::Files::Read(folder / name).value_or("");
    for (std::sregex_iterator match(text.begin(), text.end(), tag), end; match != end; ++match)
      EXPECT_FALSE(kToolComponents.contains((*match)[1])) << (*match)[1] << " in " << name;
  }
}

TEST(DeveloperTools, AreNotListedByHelp) {
  server_support::ChildProcess help({"plumvale", "--help"});
  ASSERT_EQ(help.Finish(), 0);
  // Finding a public option first proves that the help text was captured; an empty output would
  // pass the checks for hidden options.
  EXPECT_NE(help.Output().find("--data-dir"), std::string::npos);
  for (const char* hidden : {"--tool", "--export", "--out", "--player-record", "--hidden-objects"})
    EXPECT_EQ(help.Output().find(hidden), std::string::npos) << hidden;
}

class GameWithoutTools : public GameTest {};

TEST_F(GameWithoutTools, HoldsNoToolFromLaunchToARound) {
  Launch();
  // Looks for live components by type, which also catches tools created in code and named in no
  // scene file.
  const auto none = [] {
    return engine::Scenes::FindAll<TesterAI>().empty() && engine::Scenes::FindAll<ToolOverlay>().empty() &&
           engine::Scenes::FindAll<GameResults>().empty() &&
           engine::Scenes::FindAll<DebuggingManager>().empty() &&
           engine::Scenes::FindAll<AdminController>().empty() &&
           engine::Scenes::FindAll<MyDebugger>().empty() &&
           engine::Scenes::FindAll<TesterBingoPlayersAI>().empty();
  };
  EXPECT_TRUE(none());
  Play("include steps/to-lobby.play");
  Wait(2);
  // The check is repeated in the lobby and after a round, since a component could be created at
  // either stage.
  EXPECT_TRUE(none());
  Play("rounds 1");
  EXPECT_TRUE(none());
}

}  // namespace
