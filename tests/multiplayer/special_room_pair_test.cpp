// Two real games on one real server search the special room together.
#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <thread>

#include "engine/system/files.h"
#include "server_support/child_process.h"
#include "server_support/server_process.h"
#include "server_support/temp_folder.h"
#include "support/game_test.h"

namespace {

using nlohmann::json;

/// Rounds of the first room that raise a player a level each.
json ServerSettings() {
  const json room = {{"daubXP", 3000},
                     {"minNumberOfBingos", 60},
                     {"maxNumberOfBingos", 60},
                     {"correctCallsPercentageBasedOnCards", {{{"min", 0.75}, {"max", 0.75}}}}};
  return {{"rooms", {room}}, {"todayRewards", {{"flowers", 0}, {"doublePaymentVideoCount", 0}}}};
}

class Searcher {
 public:
  Searcher(const std::string& serverUrl, std::string dataFolder, int seed)
      : dataFolder(std::move(dataFolder)),
        game({"plumvale-play", "--server", serverUrl, "--data-dir", this->dataFolder, "--seed",
              std::to_string(seed)}) {}

  void Begin(const std::string& lines) const { game.Write(lines + "\nsay -played-\n"); }
  std::string Finish() {
    const size_t known = game.Output().size();
    game.ReadUntil("-played-");
    return game.Output().substr(known);
  }
  std::string Play(const std::string& lines) {
    Begin(lines);
    return Finish();
  }
  /// What the game wrote down when its match's round data came.
  std::string RoundData() const {
    const std::string log = engine::Files::Read(dataFolder + "/log.txt").value_or("");
    std::smatch found;
    return std::regex_search(log, found, std::regex("Round data of match [^\\n]*")) ? found.str() : "";
  }

  const std::string dataFolder;
  server_support::ChildProcess game;
};

/// Lets every game go on in short steps until `text` is on this one's screen.
void Await(Searcher& searcher, const std::string& text, std::vector<Searcher*> running) {
  for (int step = 0; step < 150; ++step) {
    if (searcher.Play("screen").find(text) != std::string::npos) return;
    for (Searcher* each : running) each->Play("wait 0.1");
    std::this_thread::sleep_for(std::chrono::milliseconds(step * step / 10));
  }
  throw std::runtime_error("not seen: " + text + "\n" + searcher.Play("screen"));
}

}  // namespace

TEST(SpecialRoomPair, TwoGamesThatSearchTogetherShareOneMatchAndItsRoundData) {
  server_support::TempFolder folder;
  engine::Files::Write(folder.Path() + "/settings.json", ServerSettings().dump());
  server_support::ServerProcess server(folder.Path());
  std::vector<std::unique_ptr<Searcher>> searchers;
  for (const std::string name : {"Ann", "Bob"}) {
    searchers.push_back(
        std::make_unique<Searcher>(server.Url(), folder.Path() + "/" + name, std::ssize(searchers) + 1));
    searchers.back()->Begin(fmt::format(R"(include {0}/steps/to-lobby.play
                                           rounds 2
                                           until #collectBTN 60
                                           tap #collectBTN
                                           if #RateUs_PUP tap #RateUs_PUP/closeBTN
                                           wait 2
                                           include {0}/steps/close-quests.play
                                           if #leaveRoomBTN tap #leaveRoomBTN
                                           include {0}/steps/back-to-lobby.play
                                           tap #specialRoomBTN)",
                                        PlayFolder()));
  }
  for (auto& searcher : searchers) searcher->Finish();
  for (auto& searcher : searchers) {
    Await(*searcher, "popup #specialRoomInfoPUP", {searcher.get()});
    searcher->Play("tap #specialRoomInfoPlayButton\nuntil #MultipleBingoCardSelection_MENU");
  }
  for (auto& searcher : searchers) searcher->Play("tap #multiPlayBTN");
  std::vector<Searcher*> both = {searchers[0].get(), searchers[1].get()};
  for (auto& searcher : searchers) Await(*searcher, "menu #Gameplay_MENU", both);

  const std::string first = searchers[0]->RoundData(), second = searchers[1]->RoundData();
  EXPECT_NE(first.find("calls "), std::string::npos) << first;
  EXPECT_EQ(first, second);
  for (auto& searcher : searchers) {
    EXPECT_EQ(searcher->game.Finish(), 0) << searcher->game.Output();
  }
}
