// The testers' cheats pay through the wallet: a game killed right after one keeps it, once.
#include <fmt/core.h>
#include <unistd.h>

#include <csignal>

#include "engine/system/random.h"
#include "server_support/child_process.h"
#include "server_support/temp_folder.h"
#include "support/game_test.h"
#include "support/server_account.h"

namespace {

using server_support::ChildProcess;
using server_support::TempFolder;

class CheatKill : public GameTest {
 protected:
  // Plays one whole session on the folder and returns the server's figures, once the header agrees
  // with them. The driver is quit and destroyed before returning, so this session is over when the
  // next process opens the same folder.
  ServerAccount Visit(const TempFolder& folder, std::string_view script) {
    Launch({.dataFolder = folder.Path(), .tool = app::DeveloperTool::Overlay});
    Play(script);
    Wait(3);
    ServerAccount account = ServerAccount::Fetch(*driver);
    account.ExpectInHeader();
    driver->Quit();
    driver.reset();
    return account;
  }
};

TEST_F(CheatKill, AKilledGameKeepsTheCoinsOfACheatOnce) {
  constexpr int kKills = 3;
  // A frame's preferences reach the disk a moment after the frame, so the kill comes at least that late.
  constexpr int kShortestDelayMicroseconds = 1000, kLongestDelayMicroseconds = 4000;
  constexpr int kCheat = 500;
  const TempFolder folder;
  // The fixed seed makes the kill delays the same from run to run.
  engine::Random random(3);
  ServerAccount before = Visit(folder, "include steps/overlay-to-lobby.play");
  for (int kill = 0; kill < kKills; ++kill) {
    ChildProcess game({"plumvale-play", "--data-dir", folder.Path(), "--tool", "overlay"});
    // The closing wait keeps the game running after "now", so that the kill meets a live process
    // and not one that has finished its script.
    game.Write(
        fmt::format("until #toolsBTN 30\ntap #CheatsTab\ntap #CoinsToAdd\nerase 3\ntype \"{}\"\n"
                    "tap #cheatCoinsBTN\nsay now\nwait 60\n",
                    kCheat));
    game.ReadUntil("now");
    usleep(random.Range(kShortestDelayMicroseconds, kLongestDelayMicroseconds));
    ASSERT_EQ(game.End(SIGKILL), -1) << game.Output();

    const ServerAccount after = Visit(folder, "until #Lobby_MENU 30");
    SCOPED_TRACE(before.Describe() + " became " + after.Describe());
    EXPECT_EQ(after.userId, before.userId);
    // Catches both errors: a lost cheat would leave the coins unchanged, and one paid twice would
    // add 1000.
    EXPECT_EQ(after.coins, before.coins + kCheat);
    EXPECT_EQ(after.flowers, before.flowers);
    // Each round is measured from the last one, so every kill has to add exactly 500.
    before = after;
  }
}

}  // namespace
