// A round of an offline room during an outage of the shared server, killed and started again or stopped for
// half a minute: a game in a process of its own plays on to its summary, and what it paid reaches the server,
// once, when the server is back.
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

#include "engine/system/files.h"
#include "server_support/child_process.h"
#include "server_support/server_process.h"
#include "server_support/temp_folder.h"
#include "support/game_test.h"

namespace {

enum class Outage { KilledAndRestarted, StoppedFor30Seconds };

class ServerOutage : public testing::TestWithParam<Outage> {
 protected:
  /// Plays the lines, and returns what they printed.
  std::string Play(const std::string& lines) {
    const size_t known = game.Output().size();
    game.Write(lines + "\nsay -played-\n");
    game.ReadUntil("-played-");
    return game.Output().substr(known);
  }

  /// The figure that the text of that id shows.
  int Figure(const std::string& id) {
    const std::string screen = Play("screen"), opening = "text #" + id + " \"";
    const size_t at = screen.find(opening);
    if (at == std::string::npos) throw std::runtime_error("no #" + id + " on screen:\n" + screen);
    return std::stoi(screen.substr(at + opening.size()));
  }

  int StoredBalance(const std::string& currency) const {
    const SQLite::Database rows(folder.Path() + "/server/server.db");
    SQLite::Statement balance(rows, "SELECT amount FROM balances WHERE currency = ?");
    balance.bind(1, currency);
    return balance.executeStep() ? balance.getColumn(0).getInt() : -1;
  }

  server_support::TempFolder folder;
  std::optional<server_support::ServerProcess> server{std::in_place, folder.Path() + "/server"};
  const std::string address = server->Url().substr(std::string("http://").size());
  server_support::ChildProcess game{
      {"plumvale-play", "--server", server->Url(), "--data-dir", folder.Path() + "/game", "--seed", "3"}};
};

TEST_P(ServerOutage, AnOfflineRoundPlaysOnAndIsPaidOnceWhenTheServerIsBack) {
  Play("include " + PlayFolder() + "/steps/to-lobby.play\ninclude " + PlayFolder() +
       "/steps/start-round.play\nwait 5");
  if (GetParam() == Outage::KilledAndRestarted) {
    server->End(SIGKILL);
    server.reset();
  } else {
    // Half a minute in which no call is answered, while the round goes on.
    const auto stopped = std::chrono::steady_clock::now();
    server->Signal(SIGSTOP);
    Play("wait 10");
    std::this_thread::sleep_until(stopped + std::chrono::seconds(30));
    server->Signal(SIGCONT);
  }
  // The round needs nothing of the server: it is played to its summary, which pays at once on the device.
  const std::string played = Play(R"(daub
                                     until #RoundSummary_MENU 400
                                     until #SummaryPinkSkipBTN 60
                                     tap #SummaryPinkSkipBTN
                                     wait 3
                                     screen
                                     if #missionsPUP back
                                     wait 1
                                     if #leaderboardPUP back
                                     wait 1
                                     if #RateUs_PUP back
                                     wait 1
                                     if #CardSelection_MENU back)");
  EXPECT_EQ(played.find("\"Disconnected\""), std::string::npos) << played;
  Play("include " + PlayFolder() + "/steps/back-to-lobby.play");
  const int coins = Figure("coinsTXT"), flowers = Figure("flowersTXT");

  if (GetParam() == Outage::KilledAndRestarted) {
    server.emplace(folder.Path() + "/server", std::vector<std::string>{"--listen", address});
  }
  // The outbox sends what waited at the next launch, and the server applies each call once. That launch
  // also pays the first day of the login calendar.
  const nlohmann::json firstDay = nlohmann::json::parse(
      engine::Files::Read(server_support::DefaultsDir() + "/settings.json").value())["dailyLoginRewards"][0];
  const int expectedCoins = coins + firstDay.value("Coins", 0);
  const int expectedFlowers = flowers + firstDay.value("Flowers", 0);
  for (int launch = 0; launch < 2; ++launch) {
    Play("relaunch\ninclude " + PlayFolder() + "/steps/back-to-lobby.play\nwait 3");
    EXPECT_EQ(Figure("coinsTXT"), expectedCoins) << launch;
    EXPECT_EQ(Figure("flowersTXT"), expectedFlowers) << launch;
    EXPECT_EQ(StoredBalance("CN"), expectedCoins) << launch;
    EXPECT_EQ(StoredBalance("FL"), expectedFlowers) << launch;
  }
  EXPECT_EQ(game.Finish(), 0) << game.Output();
}

INSTANTIATE_TEST_SUITE_P(, ServerOutage,
                         testing::Values(Outage::KilledAndRestarted, Outage::StoppedFor30Seconds),
                         [](const auto& info) {
                           return info.param == Outage::KilledAndRestarted ? "KilledAndRestarted"
                                                                           : "StoppedFor30Seconds";
                         });

}  // namespace
