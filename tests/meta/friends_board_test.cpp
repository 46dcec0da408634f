// Two players who signed in with the social network see each other on the leaderboard's friends tab.
#include <fmt/core.h>

#include "server_support/server_process.h"
#include "server_support/temp_folder.h"
#include "support/game_test.h"
#include "support/script_game.h"

// Locals are destroyed in reverse order, so the games go before the server and the server before
// the folder it works in.
TEST(FriendsBoard, TwoSignedInPlayersSeeEachOtherOnTheFriendsTab) {
  server_support::TempFolder folder;
  server_support::ServerProcess server(folder.Path());
  const std::vector<std::string> names = {"Ann", "Bob"};
  std::vector<std::unique_ptr<ScriptGame>> games;
  for (const std::string& name : names) {
    // The size is read before the game is added, so Ann gets 1 and Bob gets 2. Each also has a
    // folder of their own, which keeps the two players' files apart.
    games.push_back(
        std::make_unique<ScriptGame>(server.Url(), folder.Path() + "/" + name, std::ssize(games) + 1));
    games.back()->Play(fmt::format(R"(include {0}/steps/agree.play
                                      tap #socialBTN
                                      tap #signInName
                                      type "{1}"
                                      tap #signInPassword
                                      type "garden gate"
                                      tap #signInSubmit
                                      include {0}/steps/back-to-lobby.play)",
                                   PlayFolder(), name));
  }
  // The board lists the friends who played today: Ann plays, then Bob finds her, then Ann finds Bob.
  const std::string round = R"(daub
                               until #RoundSummary_MENU 400
                               until #SummaryPinkSkipBTN 30
                               tap #SummaryPinkSkipBTN
                               until #leaderboardPUP 30
                               tap #friendsTab
                               until #friendSlot
                               wait 1
                               screen)";
  // The round is passed as an argument and not joined to the format string, so only the two
  // placeholders are replaced.
  const std::string firstRound = fmt::format("include {0}/steps/start-round.play\n{1}", PlayFolder(), round);
  games[0]->Play(firstRound);
  const std::string bobSees = games[1]->Play(firstRound);
  EXPECT_NE(bobSees.find(R"(#playerNameTXT "Ann")"), std::string::npos) << bobSees;
  // Ann's game is still open on the leaderboard from her first round, so she goes back and starts
  // from the play button instead of repeating the whole start.
  const std::string annSees = games[0]->Play("back\ntap #playBTN\nuntil #Gameplay_MENU 40\n" + round);
  EXPECT_NE(annSees.find(R"(#playerNameTXT "Bob")"), std::string::npos) << annSees;
  // Finding Bob is not enough: the request to connect must also be gone for a player who has
  // signed in.
  EXPECT_EQ(annSees.find("Please Connect To FACEBOOK First !"), std::string::npos) << annSees;
  // Each game must finish with 0; otherwise its output is shown with the failure.
  for (auto& game : games) EXPECT_EQ(game->game.Finish(), 0) << game->game.Output();
}
