// Calls that the server could not take wait in the outbox, also across a kill.
#include <csignal>

#include "server_support/child_process.h"
#include "server_support/temp_folder.h"
#include "support/game_test.h"
#include "support/server_account.h"

namespace {

using server_support::ChildProcess;
using server_support::TempFolder;

class Outbox : public GameTest {
 protected:
  /// Starts the game on the folder, up to a lobby that agrees with the server, and closes it again.
  ServerAccount Visit(const TempFolder& folder, std::string_view script = "until #Lobby_MENU 30\nwait 3") {
    Launch({.dataFolder = folder.Path()});
    Play(script);
    ServerAccount account = ServerAccount::Fetch(*driver);
    account.ExpectInHeader();
    driver->Quit();
    driver.reset();
    return account;
  }
};

TEST_F(Outbox, ARoundPlayedWhileTheServerIsDownReachesItAfterAKill) {
  const TempFolder folder;
  const ServerAccount first = Visit(folder,
                                    "include steps/easy-first-room.play\n"
                                    "set /rooms/0/daubXP 40\n"
                                    "include steps/no-daily-popup.play\n"
                                    "include steps/to-lobby.play\n"
                                    "wait 3");
  ChildProcess game({"plumvale-play", "--data-dir", folder.Path(), "--seed", "1"});
  game.Write("until #Lobby_MENU 30\nfail all\nrounds 1\nwait 5\nsay now\nwait 60\n");
  game.ReadUntil("now");
  ASSERT_EQ(game.End(SIGKILL), -1) << game.Output();

  const ServerAccount after = Visit(folder);
  SCOPED_TRACE(first.Describe() + " became " + after.Describe());
  EXPECT_GT(after.coins, first.coins);
  EXPECT_GT(std::pair(after.level, after.xp), std::pair(first.level, first.xp));
}

}  // namespace
