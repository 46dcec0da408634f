// Real games in processes of their own, on a real server. A game runs only while it is fed script lines, so
// the test decides how much time each one sees, however busy the machine is.
#include <SQLiteCpp/Database.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <deque>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/system/files.h"
#include "server_support/child_process.h"
#include "server_support/server_process.h"
#include "server_support/temp_folder.h"
#include "server_support/wire_client.h"
#include "support/game_test.h"

namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::Not;

// Everybody plays two cards, so a round costs 2 * 2 = 4 flowers of the 50.
constexpr int kStartingCoins = 1000, kStartingFlowers = 50, kCardCost = 2, kSimulatedPlayers = 10;

/// The first room is online, and the second is open. The simulated players never call a bingo in time, and
/// nothing but the round pays.
json ServerSettings() {
  // Equal bounds fix the number of simulated players, so the tests can count on 10 besides the
  // real ones.
  const json room = {{"isMultiplayer", true},
                     {"cardCost", kCardCost},
                     {"minAIPlayers", kSimulatedPlayers},
                     {"maxAIPlayers", kSimulatedPlayers},
                     {"multiplayerMinAIDifficulty", 0},
                     {"multiplayerMaxAIDifficulty", 0}};
  // With zero progress a new room starts with its full 60 seconds of warm-up, which gives the
  // players time to get ready one after another.
  return {{"newAccount", {{"coins", kStartingCoins}, {"flowers", kStartingFlowers}}},
          {"rooms", {room, {{"requiredLevel", 1}}}},
          {"multiplayerProperties",
           {{"lobbyQueueDuration", 60}, {"createdRoomMinProgress", 0}, {"createdRoomMaxProgress", 0}}},
          {"levelRewards", nullptr}};
}

// One game process, driven by script lines on its input. Begin and Finish are apart so that
// several games can work at the same time: begin all, then finish all. Pair each Begin with one
// Finish, because the end marker is the same text every time.
class Player {
 public:
  Player(std::string name, const std::string& serverUrl, const std::string& dataFolder, int seed)
      : name(std::move(name)),
        game({"plumvale-play", "--server", serverUrl, "--data-dir", dataFolder, "--seed",
              std::to_string(seed)}) {}

  /// Starts on the lines; `Finish` waits for their end, and returns what they printed.
  void Begin(const std::string& lines) const { game.Write(lines + "\nsay -played-\n"); }
  std::string Finish() {
    // The output only grows, so its length before reading marks where the new part starts.
    const size_t known = game.Output().size();
    game.ReadUntil("-played-");
    return game.Output().substr(known);
  }
  std::string Play(const std::string& lines) {
    Begin(lines);
    return Finish();
  }
  std::string Screen() { return Play("screen"); }

  /// The texts on screen that have this id.
  std::vector<std::string> Texts(const std::string& id) {
    const std::string screen = Screen(), opening = "text #" + id + " \"";
    std::vector<std::string> texts;
    // Each turn moves past the opening and takes the text up to the next quote, so `text #nameTXT
    // "Ann"` gives Ann. The search goes on from there and cannot find the same text twice.
    for (size_t at = 0; (at = screen.find(opening, at)) != std::string::npos;) {
      at += opening.size();
      texts.push_back(screen.substr(at, screen.find('"', at) - at));
    }
    return texts;
  }
  // Throws when nothing on screen has the id or the first text does not begin with a number, which
  // fails the test.
  int Number(const std::string& id) { return std::stoi(Texts(id).at(0)); }

  const std::string name;
  server_support::ChildProcess game;
};

class SharedRound : public testing::Test {
 protected:
  /// Everybody waits in one room with two cards, and Ann is its master.
  void SetUp() override {
    // Has to be written before the server starts on this folder.
    engine::Files::Write(folder.Path() + "/settings.json", ServerSettings().dump());
    server.emplace(folder.Path());
    // Each player has a data folder of its own and a seed of 1, 2 or 3. All three begin before the
    // first is waited for, so they start up side by side.
    for (const std::string name : {"Ann", "Bob", "Cat"}) {
      players.emplace_back(name, server->Url(), folder.Path() + "/" + name, std::ssize(players) + 1);
      players.back().Begin(fmt::format(R"(include {}/steps/to-lobby.play
                                          tap #profileBTN
                                          tap #editNameBTN
                                          tap #nameIF
                                          erase 30
                                          type "{}"
                                          tap #saveNameBTN
                                          until #Profile_PUP
                                          back
                                          tap #tulip_meadow)",
                                       PlayFolder(), name));
    }
    for (Player& player : players) player.Finish();
    // One after the other, with Ann first, so that she is in the room before the others and
    // becomes its master.
    for (Player& player : players) {
      player.Play("tap #roomInfoPlayButton");
      Await(player, "menu #CardSelection_MENU", {&player});
      player.Play("wait 0.5\nif #betUpgradeHintPUP back");
    }
  }

  void TearDown() override {
    // A killed game cannot end with 0, so a test that kills one has to take it out of `players`
    // itself.
    for (Player& player : players) EXPECT_EQ(player.game.Finish(), 0) << player.game.Output();
  }

  /// Lets the `running` players go on in short steps, until the network has brought `text` to the screen.
  static void Await(Player& player, const std::string& text, const std::vector<Player*>& running) {
    // Bounds the time a game sees: 150 steps of 0.1 seconds are about 15 seconds for each running
    // player.
    constexpr int kMostSteps = 150;
    for (int step = 0; step < kMostSteps; ++step) {
      if (player.Screen().find(text) != std::string::npos) return;
      for (Player* each : running) each->Play("wait 0.1");
      // The real pause grows with the square of the step: nothing for the first four, 10 ms at
      // step 10, about 2.2 seconds at the last. A quick answer costs no delay, while a busy
      // machine gets nearly two minutes in all.
      std::this_thread::sleep_for(std::chrono::milliseconds(step * step / 10));
    }
    throw std::runtime_error(player.name + " does not see " + text + ":\n" + player.Screen());
  }

  /// The first player is the master, which has to run for its answers.
  void GetReady(Player& player) {
    player.Play("tap #playBTN");
    Await(player, "#notReadyBTN", {&players.front(), &player});
  }

  void StartRound() {
    for (Player& player : players) GetReady(player);
    RunOutTheWarmUp();
  }

  void RunOutTheWarmUp() {
    // Only the master is fed here, so the others stand still while its warm-up runs down.
    players.front().Play(R"(expect #countdownTXT "You're ready! joining next round in 1 seconds." 60)");
    // The loop starts with the master, whose last second runs out in its own turn. The others look
    // for the countdown after that.
    for (Player& player : players) Await(player, "menu #Countdown_MENU", {&player});
    EverybodyPlays("until #Gameplay_MENU");
  }

  void EverybodyPlays(const std::string& lines) {
    // All begin before any is waited for, so the games go through the round together.
    for (Player& player : players) player.Begin(lines);
    for (Player& player : players) player.Finish();
  }

  // Reads the server's own database, so it shows what was really booked and not what a game
  // displays. Players are found by the names saved in SetUp. A missing row gives -1, which no
  // expected balance equals.
  int StoredBalance(const Player& player, const std::string& currency) const {
    const SQLite::Database rows(folder.Path() + "/server.db");
    SQLite::Statement balance(
        rows,
        "SELECT amount FROM balances JOIN players ON id = player WHERE display_name = ? AND currency = ?");
    balance.bind(1, player.name);
    balance.bind(2, currency);
    return balance.executeStep() ? balance.getColumn(0).getInt() : -1;
  }

  // Declared first and so destroyed last, after the server and the games that work in it.
  server_support::TempFolder folder;
  std::optional<server_support::ServerProcess> server;
  // A deque does not move its players when one is added, and lets a killed master be taken from
  // the front.
  std::deque<Player> players;
};

TEST_F(SharedRound, ThreePlayersHearTheSameCallsSeeEachOtherAndArePaidOnce) {
  StartRound();
  EverybodyPlays(fmt::format("expect #playersCountTXT \"Players: {}\"\nwait 30", kSimulatedPlayers + 3));
  const auto called = [](Player& player) {
    // The rail is one button, which reads as its balls.
    const std::string screen = player.Screen();
    // Cuts out the rail's line, from its id to the line's end. Without a rail `substr` throws, and
    // the test fails.
    const size_t rail = screen.find("#announcerPosition");
    return screen.substr(rail, screen.find('\n', rail) - rail);
  };
  // At least four balls, each a letter of BINGO and a number. Without this, three empty rails
  // would count as equal.
  EXPECT_THAT(called(players[0]), testing::ContainsRegex("([BINGO] [0-9]+ ){4}"));
  EXPECT_EQ(called(players[1]), called(players[0]));
  EXPECT_EQ(called(players[2]), called(players[0]));

  // Each stops at a first bingo, and so stays in the round however long the others' take to arrive.
  for (Player& player : players) {
    while (std::ranges::count(player.Texts("nameTXT"), player.name) == 0) player.Play("daub 1\nwait 1");
  }
  // Only the player that looks is fed, as the others' bingos have already been sent.
  for (Player& player : players) {
    for (const Player& winner : players) Await(player, "#nameTXT \"" + winner.name + "\"", {&player});
  }

  EverybodyPlays("daub\nuntil #RoundSummary_MENU\nwait 40");
  for (Player& player : players) {
    const int coins = player.Number("totalCoinsTXT"), flowers = player.Number("totalFlowersTXT");
    EXPECT_GT(coins, 0);
    // The relaunch comes before the check, so a reward paid again at the next start would show.
    player.Play("tap \"Continue\"\nwait 1\nrelaunch\nuntil #Lobby_MENU 30");
    EXPECT_EQ(StoredBalance(player, "CN"), kStartingCoins + coins) << player.name;
    // With 6 flowers in the summary, for example, the balance has to be 50 - 4 + 6 = 52.
    EXPECT_EQ(StoredBalance(player, "FL"), kStartingFlowers - 2 * kCardCost + flowers) << player.name;
  }
}

TEST_F(SharedRound, AMasterKilledInTheWarmUpIsReplacedEvenWithARequestUnanswered) {
  GetReady(players[0]);
  GetReady(players[1]);
  // Ann is not fed after this, so Cat's request is still unanswered when Ann is killed.
  players[2].Play("tap #playBTN");
  players.front().game.End(SIGKILL);
  players.pop_front();

  // The numbers have moved up: players[0] is Bob now and players[1] is Cat. Both run, since one of
  // them has to take over and answer.
  Await(players[1], "#notReadyBTN", {&players[0], &players[1]});
  RunOutTheWarmUp();
  // The killed player no longer counts: 10 + 2 = 12.
  EverybodyPlays(fmt::format("expect #playersCountTXT \"Players: {}\"", kSimulatedPlayers + 2));
}

TEST_F(SharedRound, AMasterKilledAtZeroIsReplacedAtOnce) {
  for (Player& player : players) GetReady(player);
  // Ann is left standing, so the others come to zero without a master that starts the round.
  for (Player* player : {&players[1], &players[2]}) {
    player->Play(R"(expect #countdownTXT "You're ready! joining next round in 0 seconds." 61)");
  }
  players.front().game.End(SIGKILL);
  players.pop_front();
  // The countdown has to come within the few seconds Await allows, not after another warm-up.
  for (Player& player : players) Await(player, "menu #Countdown_MENU", {&player});
}

TEST_F(SharedRound, AServerKilledInTheRoundEndsItAndWhatItWonIsPaidOnceWhenTheServerIsBack) {
  StartRound();
  for (Player& player : players) {
    while (std::ranges::count(player.Texts("nameTXT"), player.name) == 0) player.Play("daub 1\nwait 1");
  }
  // Host and port without the scheme. The games keep the address they were started with, so the
  // new server has to listen on the same one.
  const std::string address = server->Url().substr(std::string("http://").size());
  // SIGKILL gives the server no chance to tidy up, so what it needs later must already be in its
  // folder.
  server->End(SIGKILL);
  server.reset();
  // The room is gone, so the round ends at once, and its summary pays what it had won.
  std::vector<std::pair<int, int>> won;
  for (Player& player : players) {
    Await(player, "\"Disconnected\"", {&player});
    player.Play("tap #okBTN\nuntil #RoundSummary_MENU 10\nwait 40");
    won.emplace_back(player.Number("totalCoinsTXT"), player.Number("totalFlowersTXT"));
    EXPECT_GT(won.back().first, 0) << player.name;
    // The reward is accepted while there is no server, so the game has to keep it until the next
    // start.
    player.Play("tap \"Continue\"\nwait 1");
  }
  // The same folder brings back the same accounts and balances.
  server.emplace(folder.Path(), std::vector<std::string>{"--listen", address});
  for (size_t i = 0; i < players.size(); ++i) {
    // The first launch has to deliver the reward, and the second must not deliver it again.
    for (int launch = 0; launch < 2; ++launch) {
      players[i].Play("relaunch\nuntil #Lobby_MENU 30");
      EXPECT_EQ(StoredBalance(players[i], "CN"), kStartingCoins + won[i].first) << players[i].name << launch;
      EXPECT_EQ(StoredBalance(players[i], "FL"), kStartingFlowers - 2 * kCardCost + won[i].second)
          << players[i].name << launch;
    }
  }
}

TEST_F(SharedRound, CallsForgedByAnotherPlayerChangeNothing) {
  // Speaks the wire protocol directly, so it can send what a real game would not.
  server_support::WireClient forger(server->Url());
  const protocol::Answer login =
      forger.Call({"LoginWithDevice", "", R"({"DeviceId": "forger", "CreateAccount": true})"});
  ASSERT_TRUE(forger.OpenRooms(json::parse(login.body).at("Ticket")).Ok());
  const auto receive = [&](const std::string& type) {
    // Starts as null, which equals no type, so at least one message is read. Messages of other
    // types are dropped on the way.
    json message;
    while (message["type"] != type) message = json::parse(forger.ReceiveMessage().value());
    return message;
  };
  // Claims to come from the master and from sender 1. The games would believe that if the server
  // passed these two fields on as sent.
  const auto forge = [&](const std::string& name, const json& arguments = json::array()) {
    forger.SendMessage(json{{"type", "call"},
                            {"to", "others"},
                            {"name", name},
                            {"args", arguments},
                            {"fromMaster", true},
                            {"sender", 1}}
                           .dump());
  };
  forger.SendMessage(R"({"type": "setPlayer", "nickname": "Forger"})");
  forger.SendMessage(R"({"type": "joinLobby", "lobby": "Tulip Meadow"})");
  // Takes the first room listed, where the three players wait.
  forger.SendMessage(
      json{{"type", "joinRoom"}, {"room", receive("roomList").at("rooms").at(0).at("name")}}.dump());
  receive("roomJoined");
  // This client answers pings only while it reads, and the server drops a silent one.
  const std::jthread keepAlive([&](const std::stop_token& stop) {
    // The thread is destroyed before `forger`, which it uses, and its destructor asks for the stop
    // and waits for it.
    for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::milliseconds(200))) {
      forger.SendMessage(R"({"type": "call", "to": "master", "name": "StillHere"})");
    }
  });

  GetReady(players[0]);
  GetReady(players[1]);
  forge("StartTheRound", {1, {1, 2, 3}});
  forge("LookForNewRoom");
  forge("RPCPlayerLeaveApproved");
  // Only the master may set room properties, so this one is answered with a refusal.
  forger.SendMessage(R"({"type": "setRoom", "properties": {"ReadyPlayers": [], "ReadyAIPlayers": 500}})");
  // The refusal shows that the calls before it have been relayed, so they arrive before Cat's approval.
  receive("refused");
  GetReady(players[2]);
  // The button shows that each is still in the room and ready: no call started the round or sent
  // anybody away.
  for (Player& player : players) EXPECT_THAT(player.Play("wait 1\nscreen"), HasSubstr("#notReadyBTN"));

  RunOutTheWarmUp();
  // Simulated players' bingos are for the master to report, so "Ghost" must not appear. Any player
  // may report a bingo of its own, so the second call does show "Forger". It was sent later, so
  // once it is on screen the first has arrived too.
  forge("AIMadeABingo", {"Ghost", 0, 0});
  forge("APlayerMadeABingo");
  for (Player& player : players) {
    Await(player, "#nameTXT \"Forger\"", {&player});
    EXPECT_THAT(player.Screen(), Not(HasSubstr("Ghost")));
    // 10 + 3: the forger sits in the room but never got ready, so it is not counted.
    player.Play(fmt::format("expect #playersCountTXT \"Players: {}\"", kSimulatedPlayers + 3));
  }
}

}  // namespace
