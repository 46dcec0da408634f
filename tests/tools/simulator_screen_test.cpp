/*
 * Drives the simulator through its own screen, from typed fields and taps to the report text and
 * the report file. SimulatorScreen starts the tool on a chosen data folder and reads the normal
 * game's header for comparison. The first test runs game, simulator and game again on one folder,
 * so a change that the simulator made to the player's save would show in the last launch.
 */
#include <chrono>

#include "engine/system/files.h"
#include "engine/system/services.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "server/server.h"
#include "server_support/temp_folder.h"
#include "support/game_test.h"
#include "tools/simulator/tester_ai.h"

namespace {

class SimulatorScreen : public GameTest {
 protected:
  void LaunchSimulator(const std::string& folder) {
    Launch({.dataFolder = folder, .tool = app::DeveloperTool::Simulator});
    Step();
  }

  /// The header's coins, flowers and level, once in the lobby.
  std::string PlayersGame() {
    // The three texts are joined into one string so that a single comparison covers coins, flowers
    // and level.
    return Get<ui::Text>("coinsTXT").GetText() + " " + Get<ui::Text>("flowersTXT").GetText() + " " +
           Get<ui::Text>("levelTXT").GetText();
  }
};

TEST_F(SimulatorScreen, PlaysTenThousandRoundsQuicklyAndLeavesThePlayersGameAlone) {
  const server_support::TempFolder folder;
  Launch({.dataFolder = folder.Path()});
  // The relaunch makes the first reading come from saved data, as the reading at the end does.
  Play("include steps/to-lobby.play\nrelaunch\ninclude steps/back-to-lobby.play");
  const std::string before = PlayersGame();
  driver->Quit();
  driver.reset();

  LaunchSimulator(folder.Path());
  EXPECT_FALSE(engine::Services::TryGet<server::Server>()) << "the simulator started a backend";
  Get<ui::InputField>("sessionToRun").SetText("10000");
  const auto start = std::chrono::steady_clock::now();
  Play("tap \"RUN\"");
  // Under the sanitizers every step is many times slower, so only the plain build is held to the time.
  if (!__has_feature(address_sanitizer))
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 10);
  const std::string report = Get<ui::Text>("reportTXT").GetText();
  EXPECT_TRUE(
      report.starts_with("10000 Rounds played\n-----------\n\nUser Cards : 2\n----Total Cards ----20000\n"))
      << report;
  // The file holds the same text as the screen plus a closing newline.
  EXPECT_EQ(engine::Files::Read(engine::Files::Data("simulator-report.txt")), report + "\n");
  // The simulated player must really have advanced; otherwise an unchanged header in the next
  // launch would prove little.
  EXPECT_GT(TesterAI::Instance->Simulation().playerLevel, 10);
  driver->Quit();
  driver.reset();

  Launch({.dataFolder = folder.Path()});
  Play("include steps/back-to-lobby.play");
  EXPECT_EQ(PlayersGame(), before);
}

TEST_F(SimulatorScreen, CountsRoomsAndStopsOnAFieldThatIsNoNumber) {
  LaunchSimulator({});
  Play(
      "expect #roomCountTXT \"RoomCount : 1\"\ntap \"Add room\"\ntap \"Add room\"\nexpect #roomCountTXT "
      "\"RoomCount : 3\"\n"
      "tap \"Remove room\"\nexpect #roomCountTXT \"RoomCount : 2\"");
  Get<ui::InputField>("cardUseToField").SetText("two");
  Play("tap \"RUN\"");
  // The bad field ends the run but not the program. Checking this before going back shows that the
  // later quit request comes from Escape.
  EXPECT_FALSE(driver->GetRuntime().quitRequested);
  Play("back");
  EXPECT_TRUE(driver->GetRuntime().quitRequested) << "Escape leaves the simulator";
  EXPECT_TRUE(Get<ui::Text>("reportTXT").GetText().starts_with("The simulation stopped"))
      << Get<ui::Text>("reportTXT").GetText();
}

}  // namespace
