// Measures a real plumvale-server over loopback, and prints one `name value unit` a line.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <future>
#include <nlohmann/json.hpp>
#include <thread>

#include "protocol/json.h"
#include "server_support/server_process.h"
#include "server_support/temp_folder.h"
#include "server_support/wire_client.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using protocol::Json;
using server_support::WireClient;

// The timed loops of both commit measures run at least this long, so the bare database and the
// server get the same time.
constexpr auto kCommitTime = 3s;
constexpr int kConnections = 64;
constexpr int kRooms = 125;
constexpr int kPlayersInARoom = 8;
constexpr int kCallsOfEachPlayer = 10;
constexpr int kFloodConnections = 1'500;
constexpr int kWrongPasswords = 2'000;
constexpr int kNewNames = 400;
constexpr int kBystanders = 4;
// Must be even: matches are of two, and a player left over would wait for "matched" with no
// partner to bring it.
constexpr int kMatchedPlayers = 500;
constexpr int kBoardPlayers = 3'000;

// Turns a refused call into an exception, so that a setup step stops at once and a timed loop
// counts only calls that succeeded.
Json BodyOf(const protocol::Answer& answer) {
  if (!answer.Ok()) throw std::runtime_error(answer.message);
  return protocol::ParseJson(answer.body);
}

// Callers pick the number so that groups stay apart: the relay measure uses 0 to 999, the
// leaderboard starts at 700'000, the downloads use 800'000 and the bystanders start at 900'000.
std::string LogIn(WireClient& client, int player) {
  const Json params = {{"DeviceId", std::to_string(player)}, {"CreateAccount", true}};
  return BodyOf(client.Call({"LoginWithDevice", "", params.dump()})).at("Ticket");
}

// Divides by the time that really passed, since the last action may run past the limit: 300
// actions that end after 3.1 seconds count as about 97 a second, not 100.
double TimesASecond(const std::function<void()>& action) {
  const auto start = Clock::now();
  int count = 0;
  for (; Clock::now() - start < kCommitTime; ++count) action();
  return count / std::chrono::duration<double>(Clock::now() - start).count();
}

double BareCommitsASecond(const std::string& folder) {
  SQLite::Database db(folder + "/bare.db", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  // With the write-ahead log and full synchronisation, SQLite syncs the log at each commit, and an
  // UPDATE outside a transaction commits by itself. So each run of the statement pays for one
  // sync.
  db.exec(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; CREATE TABLE t (n); INSERT INTO t VALUES (0)");
  SQLite::Statement update(db, "UPDATE t SET n = n + 1");
  return TimesASecond([&] {
    update.exec();
    // A finished statement must be reset before it can run again.
    update.reset();
  });
}

double DurableCallsASecond(const std::string& url) {
  std::deque<WireClient> clients;
  std::vector<protocol::Request> requests;
  for (int i = 0; i < kConnections; ++i) {
    requests.push_back(
        {"AddCurrency", LogIn(clients.emplace_back(url), i), R"({"Currency":"CN","Amount":1})"});
  }
  std::vector<std::future<double>> rates;
  for (int i = 0; i < kConnections; ++i) {
    // `i` is copied because the loop moves on while the thread runs. The futures are declared last
    // and so destroyed first, which makes them wait for their threads while the clients and
    // requests still exist.
    rates.push_back(
        std::async(std::launch::async, TimesASecond, [&, i] { BodyOf(clients[i].Call(requests[i])); }));
  }
  double total = 0;
  for (auto& rate : rates) total += rate.get();
  return total;
}

// Drops every message before the one it wants, so callers must wait for types in the order they
// arrive. An object without a type compares as null and is skipped; with no message to give,
// `value()` throws and ends the loop.
Json Await(WireClient& client, std::string_view type) {
  for (;;) {
    if (Json message = Json::parse(client.ReceiveMessage().value()); message["type"] == type) return message;
  }
}

/// Returns the room's name; an empty `room` makes a new one.
std::string EnterRoom(WireClient& client, const std::string& ticket, const std::string& room) {
  BodyOf(client.OpenRooms(ticket));
  client.SendMessage(R"({"type": "joinLobby", "lobby": "bench"})");
  client.SendMessage(Json{{"type", room.empty() ? "createRoom" : "joinRoom"}, {"room", room}}.dump());
  // The wait serves the next player too: the room exists by the time its name is passed on.
  return Await(client, "roomJoined").at("room");
}

/// How long each call of the room's other players took to arrive.
std::vector<Clock::duration> Listen(WireClient& client) {
  std::vector<Clock::duration> delays;
  // Each of the 7 others calls 10 times, so the loop ends once 70 calls have arrived.
  for (int i = 0; i < (kPlayersInARoom - 1) * kCallsOfEachPlayer; ++i) {
    // The caller's clock reading travels in the message. It can be compared with this thread's
    // because both ends run in one process on the same steady clock.
    const Clock::duration sentAt(Await(client, "called").at("args").at(0).get<Clock::rep>());
    delays.push_back(Clock::now().time_since_epoch() - sentAt);
  }
  return delays;
}

/// Every player calls the others once a second, the players spread evenly over the second.
void Talk(std::deque<WireClient>& players) {
  // With 1,000 players the gap is one millisecond, so a full round of calls takes a second.
  const auto gap = Clock::duration(1s) / std::ssize(players);
  auto due = Clock::now();
  for (int round = 0; round < kCallsOfEachPlayer; ++round) {
    for (WireClient& player : players) {
      // Sleeping until a fixed moment keeps the pace: a send that runs late does not push back
      // those after it.
      std::this_thread::sleep_until(due += gap);
      player.SendMessage(fmt::format(R"({{"type": "call", "name": "Bingo", "to": "others", "args": [{}]}})",
                                     Clock::now().time_since_epoch().count()));
    }
  }
}

double RelayP99Ms(const std::string& url) {
  // A deque, because listeners hold references to its players while more are added at the end; a
  // growing vector would move them.
  std::deque<WireClient> players;
  std::vector<std::future<std::vector<Clock::duration>>> listeners;
  for (int i = 0; i < kRooms; ++i) {
    std::string room;
    for (int seat = 0; seat < kPlayersInARoom; ++seat) {
      WireClient& player = players.emplace_back(url);
      room = EnterRoom(player, LogIn(player, i * kPlayersInARoom + seat), room);
      listeners.push_back(std::async(std::launch::async, Listen, std::ref(player)));
    }
  }
  Talk(players);
  std::vector<Clock::duration> delays;
  for (auto& listener : listeners) std::ranges::copy(listener.get(), std::back_inserter(delays));
  std::ranges::sort(delays);
  // From 70,000 sorted delays this takes index 69,300, which leaves 699 after it.
  return std::chrono::duration<double, std::milli>(delays[delays.size() * 99 / 100]).count();
}

/// Signs a new player in to the game server and opens its socket.
void EnterGameServer(WireClient& http, WireClient& socket, int player) {
  // The device login gives a ticket, the ticket is exchanged for a token, and the token opens the
  // socket. The "match" prefix keeps these devices apart from the plain numbers of LogIn.
  const Json login =
      BodyOf(http.Call({"LoginWithDevice", "",
                        Json{{"DeviceId", fmt::format("match{}", player)}, {"CreateAccount", true}}.dump()}));
  const Json signIn = {
      {"customId", login.at("PlayerId")}, {"username", login.at("PlayerId")}, {"create", true}};
  const std::string token =
      BodyOf(http.Call({"GameServerAuthenticate", login.at("Ticket"), signIn.dump()})).at("token");
  BodyOf(socket.OpenSocket("/game", token));
  Await(socket, "connected");
}

/// Players ask the matchmaker for a match of two, one after another, and are matched in pairs.
double MatchP99Ms(const std::string& url) {
  std::deque<WireClient> sockets;
  for (int i = 0; i < kMatchedPlayers; ++i) {
    WireClient http(url);
    EnterGameServer(http, sockets.emplace_back(url), i);
  }
  std::vector<std::future<Clock::time_point>> matched;
  for (WireClient& socket : sockets) {
    // The waiting threads are launched before the first request, so that a match is timed when its
    // message comes and not when the last loop gets round to it.
    matched.push_back(std::async(std::launch::async, [&socket] {
      Await(socket, "matched");
      return Clock::now();
    }));
  }
  std::vector<Clock::time_point> added;
  // Two milliseconds for 500 players. The first of a pair cannot be matched before the second has
  // asked, so its delay includes that wait.
  const auto gap = Clock::duration(1s) / kMatchedPlayers;
  auto due = Clock::now();
  for (WireClient& socket : sockets) {
    std::this_thread::sleep_until(due += gap);
    added.push_back(Clock::now());
    socket.SendMessage(R"({"cid": 1, "type": "matchmakerAdd", "minCount": 2, "maxCount": 2})");
  }
  std::vector<Clock::duration> delays;
  for (std::size_t i = 0; i < matched.size(); ++i) delays.push_back(matched[i].get() - added[i]);
  std::ranges::sort(delays);
  return std::chrono::duration<double, std::milli>(delays[delays.size() * 99 / 100]).count();
}

Json Credentials(const std::string& name, const std::string& password) {
  return {{"Provider", "social"}, {"Name", name}, {"Password", password}};
}

/// How long the cheap calls of a few players took while `count` calls poured in over many connections.
/// Each call of the flood must end in one of the `expected` errors, `Error::None` for success.
double FloodP99Ms(const std::string& url, int count, const std::function<protocol::Request(int)>& flood,
                  std::initializer_list<protocol::Error> expected) {
  std::deque<WireClient> bystanders;
  std::vector<std::string> tickets;
  for (int i = 0; i < kBystanders; ++i) tickets.push_back(LogIn(bystanders.emplace_back(url), 900'000 + i));
  std::deque<WireClient> flooders;
  for (int i = 0; i < kFloodConnections; ++i) flooders.emplace_back(url);

  std::atomic<bool> flooding = true;
  std::vector<std::future<std::vector<Clock::duration>>> timings;
  for (int i = 0; i < kBystanders; ++i) {
    timings.push_back(std::async(std::launch::async, [&, i] {
      std::vector<Clock::duration> delays;
      // The pause is left out of the delay, and keeps each bystander below 200 calls a second, so
      // that the load comes from the flood.
      while (flooding) {
        const auto start = Clock::now();
        BodyOf(bystanders[i].Call({"GetAccountDetails", tickets[i], ""}));
        delays.push_back(Clock::now() - start);
        std::this_thread::sleep_for(5ms);
      }
      return delays;
    }));
  }
  // The connections share one counter, so each index is sent once and a quick connection takes
  // more than a slow one. With 400 calls for 1,500 connections, at least 1,100 find the counter
  // used up and send nothing.
  std::atomic<int> next = 0;
  std::vector<std::future<void>> floods;
  for (WireClient& flooder : flooders) {
    floods.push_back(std::async(std::launch::async, [&] {
      for (int i = next++; i < count; i = next++) {
        // `flood` runs on many threads at once, so it may only read what it captures.
        const protocol::Answer answer = flooder.Call(flood(i));
        if (std::ranges::find(expected, answer.error) == expected.end())
          throw std::runtime_error("A call of the flood failed: " + answer.message);
      }
    }));
  }
  for (auto& flood : floods) flood.get();
  // The order matters: bystanders measure until the flag drops, so it must drop after the last
  // flood call and before their results are collected, which would otherwise wait without end.
  flooding = false;
  std::vector<Clock::duration> delays;
  for (auto& timing : timings) std::ranges::copy(timing.get(), std::back_inserter(delays));
  std::ranges::sort(delays);
  return std::chrono::duration<double, std::milli>(delays[delays.size() * 99 / 100]).count();
}

/// New names, which all have their passwords hashed. It comes first, before wrong passwords hold back the
/// address.
double NewNamesP99Ms(const std::string& url) {
  return FloodP99Ms(url, kNewNames,
                    [](int i) {
                      return protocol::Request{"SignIn", "",
                                               Credentials(fmt::format("newcomer{}", i), "password").dump()};
                    },
                    {protocol::Error::None});
}

/// Wrong passwords for a few names, as one guesser at one address sends them.
double WrongPasswordsP99Ms(const std::string& url) {
  WireClient owner(url);
  constexpr int kNames = 10;
  // The names must exist with another password first, so that the guesses are aimed at real
  // accounts.
  for (int i = 0; i < kNames; ++i)
    BodyOf(owner.Call({"SignIn", "", Credentials(fmt::format("name{}", i), "right").dump()}));
  return FloodP99Ms(url, kWrongPasswords,
                    [](int i) {
                      // Guess 137 goes to name7 with the password guess137, so each name gets 200
                      // different wrong passwords. Success is not among the expected results: a
                      // guess that signed in would count as a failed call.
                      const Json guess =
                          Credentials(fmt::format("name{}", i % kNames), fmt::format("guess{}", i));
                      return protocol::Request{"SignIn", "", guess.dump()};
                    },
                    {protocol::Error::WrongPassword, protocol::Error::TooManyAttempts});
}

/// Two whole downloads of an event's content on each connection, all with one new guest's ticket; the
/// server refuses those beyond the few that one ticket may have under way.
double EventContentP99Ms(const std::string& url) {
  WireClient guest(url);
  const std::string ticket = LogIn(guest, 800'000);
  return FloodP99Ms(url, kFloodConnections * 2,
                    [&](int i) {
                      return protocol::Request{
                          "GetEventContent", ticket,
                          i % 2 == 0 ? R"({"name": "DevazerivEvuve"})" : R"({"name": "DiradUzar"})"};
                    },
                    {protocol::Error::None, protocol::Error::TooManyAttempts});
}

/// Today's board asked for twice on each connection, with this many players on it.
double LeaderboardP99Ms(const std::string& url) {
  constexpr int kFillers = 32;
  std::vector<std::future<std::string>> fillers;
  for (int filler = 0; filler < kFillers; ++filler) {
    fillers.push_back(std::async(std::launch::async, [&url, filler] {
      WireClient client(url);
      std::string ticket;
      // Filler 5 takes players 5, 37, 69 and so on, so the 32 threads cover all 3,000 without
      // sharing any.
      for (int player = filler; player < kBoardPlayers; player += kFillers) {
        ticket = LogIn(client, 700'000 + player);
        const Json score = {{"Score", 100 + player}, {"Avatar", player % 12}};
        BodyOf(client.Call({"SubmitToDailyLeaderboard", ticket, score.dump()}));
      }
      // The last player's ticket is enough: the flood asks with 32 tickets, whose players have all
      // submitted a score.
      return ticket;
    }));
  }
  std::vector<std::string> tickets;
  for (auto& filler : fillers) tickets.push_back(filler.get());
  return FloodP99Ms(
      url, kFloodConnections * 2,
      [&](int i) { return protocol::Request{"GetTodayLeaderboard", tickets[i % tickets.size()], ""}; },
      {protocol::Error::None});
}

}  // namespace

int main() try {
  // Raises the limit on open files as far as this process may, since each flood holds 1,500
  // connections at once. It comes before the server starts, because a child process inherits the
  // limit.
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);

  // Beside the program, because the system's temporary folder may be in memory.
  const server_support::TempFolder folder(std::filesystem::canonical("/proc/self/exe").parent_path());
  // Every player of the benchmark comes from one address, which the server would otherwise hold back.
  const server_support::ServerProcess server(folder.Path(), {"--max-connections-per-address", "100000",
                                                             "--free-registrations-per-address", "100000"});
  const double bare = BareCommitsASecond(folder.Path());
  const double calls = DurableCallsASecond(server.Url());
  fmt::print("sqlite_commits {:.0f} 1/s\nserver_calls {:.0f} 1/s\n", bare, calls);
  // Above 1, the server answers more calls a second than one writer commits one by one: 4,000
  // calls against 500 commits print 8.00.
  fmt::print("server_commit_ratio {:.2f} x\n", calls / bare);
  fmt::print("relay_p99_ms {:.2f} ms\n", RelayP99Ms(server.Url()));
  fmt::print("match_p99_ms {:.2f} ms\n", MatchP99Ms(server.Url()));
  fmt::print("new_name_flood_p99_ms {:.2f} ms\n", NewNamesP99Ms(server.Url()));
  fmt::print("wrong_password_flood_p99_ms {:.2f} ms\n", WrongPasswordsP99Ms(server.Url()));
  fmt::print("event_content_flood_p99_ms {:.2f} ms\n", EventContentP99Ms(server.Url()));
  fmt::print("leaderboard_flood_p99_ms {:.2f} ms\n", LeaderboardP99Ms(server.Url()));
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "plumvale-bench-server: {}\n", error.what());
  return EXIT_FAILURE;
}
