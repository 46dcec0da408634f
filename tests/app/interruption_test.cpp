// The game is killed or closed around a round, and started again on the same data.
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

/// Every round is won, so that each payout has coins, experience and soon a new level in it.
constexpr auto kNewPlayer =
    "include steps/easy-first-room.play\n"
    "set /rooms/0/daubXP 40\n"
    "include steps/no-daily-popup.play\n"
    "include steps/to-lobby.play\n";

class Interruption : public GameTest {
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

TEST_F(Interruption, AKilledGameStartsAgainWithAWholeAccount) {
  constexpr int kKills = __has_feature(address_sanitizer) ? 3 : 12;
  constexpr int kHighestPrice = 10;
  constexpr int kLongestDelayMicroseconds = 2000;
  const TempFolder folder;
  engine::Random random(1);
  const ServerAccount first = Visit(folder, fmt::format("set /newAccount/flowers 500\n{}", kNewPlayer));
  ServerAccount before = first;
  for (int kill = 0; kill < kKills; ++kill) {
    // The game says when the moment has come, and plays on while the signal is on its way.
    const std::string moments[] = {fmt::format("daub {}\nsay now\ndaub", random.Range(0, 12)),
                                   "daub\nuntil #RoundSummary_MENU\nsay now",
                                   fmt::format("daub\nwait {:.2f}\nsay now", random.Range(1.0F, 10.0F))};
    ChildProcess game({"plumvale-play", "--data-dir", folder.Path(), "--seed", std::to_string(kill)});
    game.Write("until #Lobby_MENU 30\nenter-round\n" + moments[kill % 3] + "\nwait 60\n");
    game.ReadUntil("now");
    usleep(random.Range(0, kLongestDelayMicroseconds));
    ASSERT_EQ(game.End(SIGKILL), -1) << game.Output();

    const ServerAccount after = Visit(folder);
    SCOPED_TRACE(before.Describe() + " became " + after.Describe());
    EXPECT_EQ(after.userId, first.userId);
    EXPECT_GE(after.coins, before.coins);
    EXPECT_GE(after.flowers, before.flowers - kHighestPrice);
    EXPECT_GE(after.powerups, before.powerups);
    EXPECT_GE(std::pair(after.level, after.xp), std::pair(before.level, before.xp));
    before = after;
  }
  Visit(folder, "until #Lobby_MENU 30\nrounds 1\nrelaunch\nuntil #Lobby_MENU 30\nwait 3");
}

TEST_F(Interruption, ClosingAtTheSummaryKeepsAsMuchAsWaitingDoes) {
  const auto keptAfter = [this](std::string_view trouble, std::string_view ending) {
    const TempFolder folder;
    return Visit(folder, fmt::format("{}{}\nrounds 1\n{}\ndelay none\nrelaunch\nuntil #Lobby_MENU 30\nwait 3",
                                     kNewPlayer, trouble, ending));
  };
  const ServerAccount patient = keptAfter("", "wait 60");
  ASSERT_GT(patient.level, 1) << "the round is meant to pay everything that a round can";
  EXPECT_EQ(keptAfter("", "").Describe(), patient.Describe());
  EXPECT_EQ(keptAfter("", "wait 1\nback").Describe(), patient.Describe());
  // Slow answers leave saves waiting in the game's queues when it closes.
  EXPECT_EQ(keptAfter("delay SaveTrackedData 5", "").Describe(), patient.Describe());
}

}  // namespace
