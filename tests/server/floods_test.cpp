// One client, or one address, floods a real server on the loopback, and the others must not notice.
#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "server/session.h"
#include "server_support/server_process.h"
#include "server_support/wire_client.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using server_support::ChildProcess;
using server_support::ServerProcess;
using server_support::WireClient;

constexpr const char* kOtherMachine = "127.0.0.2";
/// The sanitizers' shadow memory, quarantine and checks make the server several times larger and slower;
/// without its defences it takes gigabytes and keeps the others waiting seconds even in the plain build.
constexpr bool kSanitized = __has_feature(address_sanitizer);
constexpr std::size_t kMostMegabytes = kSanitized ? 800 : 200;
/// Loose, since other programs may share the machine: without the server's defences the others wait seconds.
constexpr double kMostP99Ms = kSanitized ? 2000 : 500;

/// Floods need more sockets than the usual soft limit of 1024.
void AllowManySockets() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

std::string TicketOf(const std::string& url, const std::string& device, const std::string& from = {}) {
  WireClient client(url, 0, from);
  const Json login = {{"DeviceId", device}, {"CreateAccount", true}};
  const protocol::Answer answer = client.Call({"LoginWithDevice", "", login.dump()});
  EXPECT_TRUE(answer.Ok()) << answer.message;
  return answer.Ok() ? Json::parse(answer.body).at("Ticket").get<std::string>() : "";
}

/// The most memory that the process has held, from the kernel's record of it.
std::size_t PeakMegabytes(const ChildProcess& process) {
  std::ifstream status("/proc/" + std::to_string(process.Pid()) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stoul(line.substr(6)) / 1024;
  }
  ADD_FAILURE() << "No VmHWM for the server";
  return 0;
}

/// A few players who keep making cheap calls while a flood runs, and how long their calls took.
class Bystanders {
 public:
  explicit Bystanders(const std::string& url) {
    constexpr int kPlayers = 4;
    for (int i = 0; i < kPlayers; ++i) {
      const std::string ticket = TicketOf(url, "bystander" + std::to_string(i), kOtherMachine);
      players.push_back(std::async(std::launch::async, [this, url, ticket] {
        WireClient client(url, 0, kOtherMachine);
        std::vector<Clock::duration> delays;
        while (!done) {
          const auto start = Clock::now();
          EXPECT_TRUE(client.Call({"GetAccountDetails", ticket, ""}).Ok());
          delays.push_back(Clock::now() - start);
          std::this_thread::sleep_for(5ms);
        }
        return delays;
      }));
    }
  }

  double StopAndGetP99Ms() {
    done = true;
    std::vector<Clock::duration> delays;
    for (auto& player : players) std::ranges::copy(player.get(), std::back_inserter(delays));
    std::ranges::sort(delays);
    return std::chrono::duration<double, std::milli>(delays.at(delays.size() * 99 / 100)).count();
  }

 private:
  std::atomic<bool> done = false;
  std::vector<std::future<std::vector<Clock::duration>>> players;
};

/// Sends every connection's calls first, and reads the answers only then, as a flood that hoards them does.
std::vector<protocol::Answer> Flood(const std::string& url, int connections, int callsEach,
                                    const protocol::Request& request) {
  std::deque<WireClient> flooders;
  for (int i = 0; i < connections; ++i) flooders.emplace_back(url);
  for (WireClient& flooder : flooders)
    for (int i = 0; i < callsEach; ++i) flooder.SendCall(request);
  std::vector<protocol::Answer> answers;
  for (WireClient& flooder : flooders)
    for (int i = 0; i < callsEach; ++i) answers.push_back(flooder.ReceiveAnswer());
  return answers;
}

TEST(Floods, EventContentIsEncodedOnceWhateverTheNumberOfAsks) {
  constexpr int kConnections = 400;
  AllowManySockets();
  const server_support::TempFolder folder;
  // With the download limits out of the way, only the sharing of one copy keeps the memory down.
  const ServerProcess process(
      folder.Path(), {"--max-downloads-per-ticket", "100000", "--max-downloads-per-address", "100000"});
  const std::string ticket = TicketOf(process.Url(), "flooder");
  Bystanders bystanders(process.Url());
  const std::vector<protocol::Answer> answers =
      Flood(process.Url(), kConnections, 2, {"GetEventContent", ticket, R"({"name": "DevazerivEvuve"})"});
  const double p99 = bystanders.StopAndGetP99Ms();

  const std::string& first = answers.front().body;
  EXPECT_GT(first.size(), 1'000'000);
  EXPECT_TRUE(std::ranges::all_of(
      answers, [&](const protocol::Answer& answer) { return answer.Ok() && answer.body == first; }));
  EXPECT_TRUE(Json::parse(first).contains("content"));
  EXPECT_LT(PeakMegabytes(process), kMostMegabytes);
  EXPECT_LT(p99, kMostP99Ms);
}

TEST(Floods, ATicketAndAnAddressDownloadAFewContentsAtOnce) {
  constexpr int kSlowReader = 4096;
  constexpr int kPerTicket = 2;
  constexpr int kPerAddress = 8;
  const server_support::TempFolder folder;
  const ServerProcess process(folder.Path());
  const auto ask = [](WireClient& client, const std::string& ticket) {
    client.SendCall({"GetEventContent", ticket, R"({"name": "DiradUzar"})"});
  };
  const auto askAndRead = [&](const std::string& ticket, const std::string& from = {}) {
    WireClient client(process.Url(), 0, from);
    ask(client, ticket);
    return client.ReceiveAnswer();
  };
  const std::string ticket = TicketOf(process.Url(), "hoarder");

  // Readers that never read hold their downloads under way.
  std::deque<WireClient> stalled;
  for (int i = 0; i < kPerTicket; ++i) ask(stalled.emplace_back(process.Url(), kSlowReader), ticket);
  std::this_thread::sleep_for(300ms);
  const protocol::Answer refused = askAndRead(ticket);
  EXPECT_EQ(refused.error, Error::TooManyAttempts);
  EXPECT_NE(refused.message.find("Try again"), std::string::npos) << refused.message;
  // Another player at the same address is served.
  EXPECT_TRUE(askAndRead(TicketOf(process.Url(), "neighbour")).Ok());
  for (int i = kPerTicket; i < kPerAddress; ++i) {
    ask(stalled.emplace_back(process.Url(), kSlowReader),
        TicketOf(process.Url(), "hoard" + std::to_string(i)));
  }
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(askAndRead(TicketOf(process.Url(), "late")).error, Error::TooManyAttempts);
  EXPECT_TRUE(askAndRead(TicketOf(process.Url(), "elsewhere", kOtherMachine), kOtherMachine).Ok());

  // Once they are read, the ticket may download again.
  for (WireClient& reader : stalled) EXPECT_TRUE(reader.ReceiveAnswer().Ok());
  EXPECT_TRUE(askAndRead(ticket).Ok());
}

TEST(Floods, TheDailyBoardIsRankedOnceForEachChange) {
  constexpr int kPlayers = 3000;
  constexpr int kFillers = 32;
  constexpr int kConnections = 300;
  constexpr int kAsksEach = 6;
  AllowManySockets();
  const server_support::TempFolder folder;
  const ServerProcess process(folder.Path());
  std::vector<std::future<std::string>> fillers;
  for (int filler = 0; filler < kFillers; ++filler) {
    fillers.push_back(std::async(std::launch::async, [&, filler] {
      WireClient client(process.Url());
      std::string ticket;
      for (int player = filler; player < kPlayers; player += kFillers) {
        const Json login = {{"DeviceId", "player" + std::to_string(player)}, {"CreateAccount", true}};
        ticket = Json::parse(client.Call({"LoginWithDevice", "", login.dump()}).body).at("Ticket");
        const Json score = {{"Score", 1000 + player}, {"Avatar", 1}};
        EXPECT_TRUE(client.Call({"SubmitToDailyLeaderboard", ticket, score.dump()}).Ok());
      }
      return ticket;
    }));
  }
  std::vector<std::string> tickets;
  for (auto& filler : fillers) tickets.push_back(filler.get());

  Bystanders bystanders(process.Url());
  const std::vector<protocol::Answer> answers =
      Flood(process.Url(), kConnections, kAsksEach, {"GetTodayLeaderboard", tickets.front(), ""});
  const double p99 = bystanders.StopAndGetP99Ms();
  ASSERT_TRUE(answers.front().Ok()) << answers.front().message;
  const Json board = Json::parse(answers.front().body);
  EXPECT_EQ(board.at("leaderboardDataResponse").at("data").size(), 25);
  EXPECT_TRUE(std::ranges::all_of(answers, [&](const protocol::Answer& answer) { return answer.Ok(); }));
  EXPECT_LT(p99, kMostP99Ms);

  // A new score moves the board at once.
  WireClient client(process.Url());
  const Json top = {{"Score", 100'000}, {"Avatar", 2}};
  ASSERT_TRUE(client.Call({"SubmitToDailyLeaderboard", tickets.back(), top.dump()}).Ok());
  const Json moved = Json::parse(client.Call({"GetTodayLeaderboard", tickets.back(), ""}).body);
  EXPECT_EQ(moved.at("playerData").at("rank"), 1);
  EXPECT_EQ(moved.at("leaderboardDataResponse").at("data").at(0), moved.at("playerData"));
  EXPECT_GT(moved.at("playerData").at("SUM-score"), 100'000);
}

TEST(Floods, AnExceptionReportKeepsOnlyTheHeadOfItsText) {
  constexpr int kReports = 300;
  constexpr std::uintmax_t kMostGrowth = 10 * 1024 * 1024;
  const server_support::TempFolder folder;
  const ServerProcess process(folder.Path());
  const std::string ticket = TicketOf(process.Url(), "crasher");
  const auto stored = [&] {
    std::uintmax_t bytes = 0;
    for (const char* file : {"/server.db", "/server.db-wal"}) {
      std::error_code missing;
      const std::uintmax_t size = std::filesystem::file_size(folder.Path() + file, missing);
      if (!missing) bytes += size;
    }
    return bytes;
  };
  const std::uintmax_t before = stored();
  WireClient client(process.Url());
  const std::string trace = "NullReferenceException: at Lobby.Open ()\n" + std::string(60'000, 'x');
  for (int i = 0; i < kReports; ++i)
    ASSERT_TRUE(client.Call({"ExceptionHandler", ticket, Json{{"Data", trace}}.dump()}).Ok());
  EXPECT_LT(stored() - before, kMostGrowth);
}

TEST(Floods, OneAddressCannotTakeEveryConnection) {
  // Few descriptors, so that a flood that the server let in would take them all.
  constexpr int kDescriptors = 200;
  constexpr int kIdle = 300;
  AllowManySockets();
  const server_support::TempFolder folder;
  const std::string program =
      (std::filesystem::canonical("/proc/self/exe").parent_path() / "plumvale-server").string();
  ChildProcess process({"prlimit", "--nofile=" + std::to_string(kDescriptors), "--", program, "--listen",
                        "127.0.0.1:0", "--data-dir", folder.Path()});
  std::string url = process.ReadUntil("http://");
  url.erase(0, url.find("http://"));
  const std::string ticket = TicketOf(url, "somebody", kOtherMachine);

  std::deque<WireClient> idle;
  for (int i = 0; i < kIdle; ++i) idle.emplace_back(url);
  std::this_thread::sleep_for(500ms);
  const auto served = [&](const std::string& from) {
    try {
      WireClient client(url, 0, from);
      return client.Call({"CheckTicket", ticket, ""}).Ok();
    } catch (const std::exception&) {
      return false;
    }
  };
  EXPECT_TRUE(served(kOtherMachine));
  EXPECT_FALSE(served("127.0.0.1"));
  idle.clear();
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(served("127.0.0.1"));
}

Json Credentials(const std::string& name, const std::string& password) {
  return {{"Provider", "social"}, {"Name", name}, {"Password", password}};
}

TEST(Floods, ARightPasswordIsHashedBetweenAnotherAddresssHashes) {
  // A connection's next call is read once its last is answered, so each connection has one hash waiting.
  constexpr int kConnections = 500;
  constexpr int kNamesEach = 1;
  AllowManySockets();
  const server_support::TempFolder folder;
  const ServerProcess process(folder.Path(), {"--free-registrations-per-address", "100000"});
  WireClient owner(process.Url(), 0, kOtherMachine);
  ASSERT_TRUE(owner.Call({"SignIn", "", Credentials("owner", "right").dump()}).Ok());

  std::deque<WireClient> flooders;
  for (int i = 0; i < kConnections; ++i) flooders.emplace_back(process.Url());
  for (int i = 0; i < kConnections; ++i) {
    for (int name = 0; name < kNamesEach; ++name) {
      flooders[i].SendCall({"SignIn", "", Credentials(fmt::format("new{}-{}", i, name), "pw").dump()});
    }
  }
  std::this_thread::sleep_for(200ms);
  const auto start = Clock::now();
  EXPECT_TRUE(owner.Call({"SignIn", "", Credentials("owner", "right").dump()}).Ok());
  EXPECT_LT(Clock::now() - start, 1s);
  // The flood's own calls are all answered too.
  for (WireClient& flooder : flooders)
    for (int name = 0; name < kNamesEach; ++name) EXPECT_TRUE(flooder.ReceiveAnswer().Ok());
}

TEST(Floods, OneAddressRegistersAFewNamesAnHour) {
  constexpr int kFree = 20;
  const server_support::TempFolder folder;
  const ServerProcess process(folder.Path());
  WireClient here(process.Url());
  const auto signIn = [](WireClient& client, const std::string& name) {
    return client.Call({"SignIn", "", Credentials(name, "pw").dump()});
  };
  // The last free one is let in, and makes the next wait.
  for (int i = 0; i <= kFree; ++i) ASSERT_TRUE(signIn(here, "name" + std::to_string(i)).Ok()) << i;
  const protocol::Answer held = signIn(here, "one-too-many");
  EXPECT_EQ(held.error, Error::TooManyAttempts);
  EXPECT_NE(held.message.find("new names"), std::string::npos) << held.message;
  // Names already registered still sign in from there, and another address still registers.
  EXPECT_TRUE(signIn(here, "name0").Ok());
  WireClient elsewhere(process.Url(), 0, kOtherMachine);
  EXPECT_TRUE(signIn(elsewhere, "newcomer").Ok());
}

}  // namespace
}  // namespace server
