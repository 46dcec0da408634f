// Two real games on one real server search the special room together.
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/system/files.h"
#include "server_support/server_process.h"
#include "server_support/temp_folder.h"
#include "support/game_test.h"
#include "support/script_game.h"

namespace {

using nlohmann::json;

/// What a game writes down when its match's round data comes.
constexpr const char* kRoundData = "Round data of match [^\\n]*";

/// Rounds of the first room that raise a player a level each.
json ServerSettings() {
  // Equal bounds for the bingos and for the share of correct calls leave no chance in how these
  // rounds go.
  const json room = {{"daubXP", 3000},
                     {"minNumberOfBingos", 60},
                     {"maxNumberOfBingos", 60},
                     {"correctCallsPercentageBasedOnCards", {{{"min", 0.75}, {"max", 0.75}}}}};
  return {{"rooms", {room}}, {"todayRewards", {{"flowers", 0}, {"doublePaymentVideoCount", 0}}}};
}

}  // namespace

TEST(SpecialRoomPair, TwoGamesThatSearchTogetherShareOneMatchAndItsRoundData) {
  server_support::TempFolder folder;
  engine::Files::Write(folder.Path() + "/settings.json", ServerSettings().dump());
  server_support::ServerProcess server(folder.Path());
  std::vector<std::unique_ptr<ScriptGame>> searchers;
  // A data folder and a seed of its own make each game a separate player.
  for (const std::string name : {"Ann", "Bob"}) {
    searchers.push_back(
        std::make_unique<ScriptGame>(server.Url(), folder.Path() + "/" + name, std::ssize(searchers) + 1));
    // The `if` lines deal with screens that may or may not come up, so both games reach the
    // special room by the same script.
    searchers.back()->Begin(fmt::format(R"(include {0}/steps/to-lobby.play
                                           rounds 2
                                           until #collectBTN 60
                                           tap #collectBTN
                                           if #RateUs_PUP tap #RateUs_PUP/closeBTN
                                           wait 2
                                           if #leaveRoomBTN tap #leaveRoomBTN
                                           include {0}/steps/back-to-lobby.play
                                           tap #specialRoomBTN)",
                                        PlayFolder()));
  }
  // Waits only after both have begun, so the long way there is played side by side.
  for (auto& searcher : searchers) searcher->Finish();
  for (auto& searcher : searchers) {
    AwaitScreen(*searcher, "popup #specialRoomInfoPUP", {searcher.get()});
    searcher->Play("tap #specialRoomInfoPlayButton\nuntil #MultipleBingoCardSelection_MENU");
  }
  // Both searches start before either is waited for, so that each can find the other.
  for (auto& searcher : searchers) searcher->Play("tap #multiPlayBTN");
  std::vector<ScriptGame*> both = {searchers[0].get(), searchers[1].get()};
  // Feeds both games while looking at one, since a match needs the two of them to go on.
  for (auto& searcher : searchers) AwaitScreen(*searcher, "menu #Gameplay_MENU", both);

  // The pattern runs to the end of the line, so the comparison covers the match and all that was
  // written about its round.
  const std::string first = searchers[0]->LogLine(kRoundData), second = searchers[1]->LogLine(kRoundData);
  // Two games that logged nothing would also agree, so the line has to hold calls.
  EXPECT_NE(first.find("calls "), std::string::npos) << first;
  EXPECT_EQ(first, second);
  for (auto& searcher : searchers) {
    EXPECT_EQ(searcher->game.Finish(), 0) << searcher->game.Output();
  }
}
