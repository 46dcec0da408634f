// The game is killed in the cocktail party, and started again on the same data.
#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include "engine/system/random.h"
#include "server_support/child_process.h"
#include "server_support/temp_folder.h"
#include "support/game_test.h"
#include "support/server_account.h"

namespace {

using server_support::ChildProcess;
using server_support::TempFolder;

/// The party of steps/cocktail-party.play, with just the strawberries that its two rounds take.
constexpr auto kPartyGoer =
    "include steps/cocktail-party.play\n"
    "set /eventSchedule/1/startingTools 50\n"
    "include steps/reach-event-level.play\n";
constexpr auto kToTheParty =
    "until #Lobby_MENU 30\ninclude steps/back-to-lobby.play\ninclude steps/close-event-popups.play\n"
    "include steps/open-cocktail-party.play\n";
/// What its cocktails, its two rounds and its final reward pay in all.
constexpr int kPartyCoins = 50 + 60 + 70 + 300 + 80 + 90 + 100 + 400 + 1000;
constexpr int kPartyFlowers = 1 + 2 + 3 + 10 + 4 + 5 + 6 + 20 + 50;

/// The script for a game of its own, which finds the shared steps from any working folder.
std::string ForChild(std::string script) {
  const std::string relative = "include steps/";
  for (size_t at = script.find(relative); at != std::string::npos; at = script.find(relative, at + 1))
    script.replace(at, relative.size(), "include " + PlayFolder() + "/steps/");
  return script;
}

class CocktailInterruption : public GameTest {
 protected:
  ServerAccount Visit(const TempFolder& folder, const std::string& script) {
    Launch({.dataFolder = folder.Path()});
    Play(script);
    ServerAccount account = ServerAccount::Fetch(*driver);
    driver->Quit();
    driver.reset();
    return account;
  }
};

// Each cocktail pays with the save that records it, and a round stays to be collected until its collect pays:
// a kill at any moment of a pour, of the pause after a round or of the collect loses nothing and repays
// nothing, so that finishing the party afterwards brings exactly what it brings unbroken.
TEST_F(CocktailInterruption, AKillAnywhereInThePartyLeavesItsPrizesPaidOnce) {
  const char* givenSeed = std::getenv("PLUMVALE_KILL_SEED");
  const std::uint64_t momentSeed =
      givenSeed ? std::strtoull(givenSeed, nullptr, 10)
                : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  SCOPED_TRACE(fmt::format("moments drawn with seed {}", momentSeed));
  engine::Random random(momentSeed);
  const int kills = __has_feature(address_sanitizer) ? 3 : 6;

  for (int kill = 0; kill < kills; ++kill) {
    const TempFolder folder;
    const ServerAccount before = Visit(folder, kPartyGoer);
    // During a pour; in the pause after a round's last cocktail; just after a collect.
    const std::string moments[] = {
        fmt::format("tap #btn\nwait {:.2f}", random.Range(0.5F, 1.6F)),
        fmt::format("include steps/pour.play\ninclude steps/pour.play\ntap #btn\nwait {:.2f}",
                    random.Range(1.2F, 3.4F)),
        fmt::format("include steps/pour.play\ninclude steps/pour.play\ninclude steps/pour.play\n"
                    "until #roundCompletePUP\ntap #collectRoundRewardsButton\nwait {:.2f}",
                    random.Range(0.0F, 0.3F))};
    const std::string& moment = moments[kill % 3];
    SCOPED_TRACE(moment);
    ChildProcess game({"plumvale-play", "--data-dir", folder.Path(), "--seed", std::to_string(kill)});
    game.Write(ForChild(std::string(kToTheParty) + moment + "\nsay now\nwait 60\n"));
    game.ReadUntil("now");
    usleep(random.Range(0, 3000));
    ASSERT_EQ(game.End(SIGKILL), -1) << game.Output();

    const ServerAccount after =
        Visit(folder, std::string(kToTheParty) +
                          "include steps/finish-cocktail-party.play\nexpect #toolCountText \"0\"");
    EXPECT_EQ(after.coins, before.coins + kPartyCoins) << kill;
    EXPECT_EQ(after.flowers, before.flowers + kPartyFlowers) << kill;
    EXPECT_EQ(after.powerups, before.powerups) << kill;
  }
}

}  // namespace
