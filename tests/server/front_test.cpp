/*
 * Exercises the server over real connections, in two ways. The first two tests run it as a
 * separate process on a temporary data folder, so they can send it operator commands, kill it and
 * start it again on the same data. The rest use a fixture that runs an HttpFront on its own thread
 * over an in-process backend and queue. There, wire clients send bytes, calls or room messages,
 * and the tests read the answers in order. A front must be started before clients connect and
 * stopped before its thread can be joined.
 */
#include <atomic>
#include <csignal>
#include <thread>

#include "protocol/rooms.h"
#include "server/call_queue.h"
#include "server/http_front.h"
#include "server/session.h"
#include "server_support/server_process.h"
#include "server_support/wire_client.h"

namespace server {
namespace {

using server_support::ServerProcess;
using server_support::WireClient;

// The lambda shares ownership of the client, so the connection lives as long as the session's call
// function does, beyond this function's return.
Session GuestAt(const std::string& url, const std::string& device) {
  const auto client = std::make_shared<WireClient>(url);
  Session session{[client](const protocol::Request& request) { return client->Call(request); }};
  session.LogInAsGuest(device);
  return session;
}

/// Reads up to and including the next message of that type; null when the connection ends first.
Json Await(WireClient& client, std::string_view type) {
  // Messages of other types are dropped on the way, so a later Await cannot find them. Wait for
  // types in the order they arrive.
  while (const auto text = client.ReceiveMessage()) {
    if (Json message = Json::parse(*text); message["type"] == type) return message;
  }
  return {};
}

/// Each call of the stream changes two tables: the player's experience, and a total that must equal it.
void SaveUntilUnreachable(const Session& session, std::atomic<int>& answered) {
  // The counter moves only after a successful answer, so the server may have saved at most one
  // call more than it shows. Starting from the counter plus one lets a stream resume after a
  // restart.
  for (int next = answered + 1;; ++next) {
    if (session.Try("SaveTrackedData", {{"Data", Json{{"XP", next}, {"totalCards", next}}.dump()}}) !=
        Error::None) {
      return;
    }
    answered = next;
  }
}

TEST(ServerProgram, TheOperatorWritesToAPlayerOrToAllWhileItServes) {
  const server_support::TempFolder folder;
  const ServerProcess process(folder.Path());
  const Session ann = GuestAt(process.Url(), "ann");
  const Session bob = GuestAt(process.Url(), "bob");
  // Runs the program a second time on the data folder of the live server. Output is read only
  // after Finish, when the command has written everything.
  const auto send = [&](std::vector<std::string> words) {
    words.insert(words.begin(), {"plumvale-server", "--data-dir", folder.Path(), "message"});
    server_support::ChildProcess command(words);
    const int code = command.Finish();
    return std::pair(code, command.Output());
  };
  const auto [toAnn, annOutput] = send({"--to", ann.id, "--title", "Sorry", "--text", "For the wait.",
                                        "--coins", "500", "--item", "DoubleDaub", "--item", "DoubleDaub"});
  EXPECT_EQ(toAnn, 0) << annOutput;
  EXPECT_NE(annOutput.find("Sent to 1 inbox."), std::string::npos) << annOutput;
  const auto [toAll, allOutput] = send({"--all", "--title", "Spring", "--text", "Enjoy!", "--days", "2"});
  EXPECT_EQ(toAll, 0) << allOutput;
  EXPECT_NE(allOutput.find("Sent to 2 inboxes."), std::string::npos) << allOutput;
  for (const std::vector<std::string>& wrong :
       {std::vector<std::string>{"--to", "nobody", "--title", "x", "--text", "y"},
        {"--all", "--title", "x", "--text", "y", "--item", "Dubble"},
        {"--title", "x", "--text", "y"},
        {"--all", "--to", ann.id, "--title", "x", "--text", "y"}}) {
    EXPECT_NE(send(wrong).first, 0) << wrong.front();
  }

  // Each inbox already held one message before the operator wrote, so Ann has that one, "Sorry"
  // and "Spring", and Bob has two.
  const Json annMessages = ann.Call("GetMessages").at("messages");
  ASSERT_EQ(annMessages.size(), 3);
  EXPECT_EQ(annMessages[1].at("title"), "Sorry");
  EXPECT_EQ(annMessages[1].at("rewards").at("items"), (Json{"DoubleDaub", "DoubleDaub"}));
  EXPECT_EQ(annMessages[2].at("title"), "Spring");
  EXPECT_EQ(bob.Call("GetMessages").at("messages").size(), 2);
}

TEST(ServerProgram, LosesNoAnsweredCallAndHalvesNoneWhenKilled) {
  constexpr int kPlayers = 6;
  constexpr int kCallsBeforeTheEnd = 20;
  const server_support::TempFolder folder;
  std::array<std::atomic<int>, kPlayers> answered{};
  auto process = std::make_unique<ServerProcess>(folder.Path());
  for (const int signal : {SIGKILL, SIGKILL, SIGTERM, SIGKILL, SIGKILL}) {
    // Only the last player's counter decides when to end the server, so the other streams may have
    // had fewer or more answers by then.
    const int goal = answered.back() + kCallsBeforeTheEnd;
    std::vector<std::jthread> streams;
    for (int i = 0; i < kPlayers; ++i) {
      streams.emplace_back(SaveUntilUnreachable, GuestAt(process->Url(), std::to_string(i)),
                           std::ref(answered[i]));
    }
    while (answered.back() < goal) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(process->End(signal), signal == SIGTERM ? 0 : -1);
    // Joins the streams, which return once their calls fail. The counters must be final before
    // they are compared with the restarted server's data.
    streams.clear();

    process = std::make_unique<ServerProcess>(folder.Path());
    for (int i = 0; i < kPlayers; ++i) {
      const Json data = GuestAt(process->Url(), std::to_string(i)).Data();
      // With 20 answered calls, a killed server may hold 20, or 21 when it died between saving and
      // answering. After SIGTERM it must hold exactly 20.
      EXPECT_GE(data["xp"], answered[i].load());
      EXPECT_LE(data["xp"], answered[i] + (signal == SIGTERM ? 0 : 1));
      EXPECT_EQ(data["xp"], data["trackedData"].value("totalCards", 0));
    }
  }
}

class Front : public EmbeddedServerTest {
 protected:
  // Run has to return before the thread can be joined. The thread is declared last and so is
  // destroyed first, while the front and the queue it uses still exist.
  ~Front() override {
    if (front) front->Stop();
  }

  void Start(int keepAliveMs = 600'000) {
    // Port 0 lets the system pick a free port, so clients must take the address from Url().
    front.emplace(queue, FrontOptions{.listen = "127.0.0.1:0", .keepAliveMs = keepAliveMs});
    thread = std::jthread([this] { front->Run(); });
  }

  /// The first caller makes the room, and the others join it.
  std::unique_ptr<WireClient> EnterRoom(int receiveBufferBytes = 0) {
    auto client = std::make_unique<WireClient>(front->Url(), receiveBufferBytes);
    EXPECT_TRUE(client->OpenRooms(Guest().ticket).Ok());
    client->SendMessage(R"({"type": "joinLobby", "lobby": "a"})");
    const bool isFirst = Await(*client, "roomList")["rooms"].empty();
    client->SendMessage(isFirst ? R"({"type": "createRoom"})" : R"({"type": "joinRoom", "room": "room-1"})");
    EXPECT_FALSE(Await(*client, "roomJoined").is_null());
    return client;
  }

  CallQueue queue{*backend};
  std::optional<HttpFront> front;
  std::jthread thread;
};

TEST_F(Front, AnswersPipelinedCallsInOrder) {
  Start();
  const std::string ticket = Guest().ticket;
  WireClient client(front->Url());
  // All twenty calls go out before any answer is read. The balance starts at 30, so the answers
  // must read 31, 32 and so on up to 50.
  for (int i = 1; i <= 20; ++i)
    client.SendCall({"AddCurrency", ticket, R"({"Currency": "FL", "Amount": 1})"});
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(Json::parse(client.ReceiveAnswer().body)["Balance"], 30 + i);
}

TEST_F(Front, RefusesWhatIsNoCall) {
  Start();
  const std::vector<std::pair<std::string, Error>> cases = {
      {"GET /api/CheckTicket HTTP/1.1\r\n\r\n", Error::UnknownCall},
      {"POST /../settings.json HTTP/1.1\r\n\r\n", Error::UnknownCall},
      {"\x16\x03\x01 hello\r\n\r\n", Error::BadRequest},
      {"POST /api/" + std::string(100'000, 'a'), Error::TooLarge}};
  for (const auto& [bytes, error] : cases) {
    WireClient client(front->Url());
    client.SendBytes(bytes);
    EXPECT_EQ(client.ReceiveAnswer().error, error) << bytes.substr(0, 30);
  }
  EXPECT_EQ(WireClient(front->Url()).OpenRooms("guess").error, Error::InvalidTicket);
}

TEST_F(Front, HoldsBackAnAddressThatKeepsGuessing) {
  Start();
  WireClient client(front->Url());
  const auto signIn = [&](int name, const char* password) {
    const Json fields = {
        {"Provider", "social"}, {"Name", "name" + std::to_string(name)}, {"Password", password}};
    return client.Call({"SignIn", "", fields.dump()}).error;
  };
  for (int name = 0; name < 5; ++name) ASSERT_EQ(signIn(name, "right"), Error::None);
  // The 21 guesses rotate over five names, so no name gets more than five. The refusal that
  // follows, even with the right password, therefore depends on the address.
  for (int i = 0; i < 21; ++i) ASSERT_EQ(signIn(i % 5, "guess"), Error::WrongPassword);
  EXPECT_EQ(signIn(0, "right"), Error::TooManyAttempts);
  // The game's own process has no address, and the same name is not held back there.
  EXPECT_TRUE(
      backend->Handle({"SignIn", "", R"({"Provider": "social", "Name": "name0", "Password": "right"})"})
          .Ok());
}

TEST_F(Front, ReportsAnAddressThatItCannotUse) {
  Start();
  // Without its scheme, this is the host and port that the running front already holds.
  const std::string taken = front->Url().substr(std::string("http://").size());
  for (const std::string& address : {taken, {"8750"}, {"127.0.0.1:70000"}, {":80"}}) {
    EXPECT_THROW(HttpFront(queue, {.listen = address}), std::runtime_error) << address;
  }
}

TEST_F(Front, DropsASilentClientAndKeepsAnIdleOne) {
  Start(/*keepAliveMs=*/2000);
  const auto idle = EnterRoom();
  const auto silent = EnterRoom();
  // The test reads only from the idle client here, so the silent one stays unread past the
  // keep-alive time.
  EXPECT_EQ(Await(*idle, "playerLeft")["player"]["number"], 2);
  idle->SendMessage(R"({"type": "call", "name": "StillHere", "to": "all"})");
  EXPECT_EQ(Await(*idle, "called")["name"], "StillHere");
}

TEST_F(Front, DropsAClientThatSendsTooMuch) {
  Start();
  auto master = EnterRoom();
  const auto other = EnterRoom();
  master->SendMessage(std::string(protocol::rooms::kMaxMessageBytes + 1, ' '));
  // A null result means the connection ended without a "refused" message first.
  EXPECT_TRUE(Await(*master, "refused").is_null());
  master.reset();
  EXPECT_EQ(Await(*other, "masterChanged")["master"], 2);
}

TEST_F(Front, DropsASlowReaderWhileTheOthersGoOn) {
  constexpr int kMostCalls = 5000;
  Start();
  const auto talker = EnterRoom();
  const auto slow = EnterRoom(/*receiveBufferBytes=*/4096);
  const std::string call =
      Json{{"type", "call"}, {"name", "Go"}, {"to", "all"}, {"args", {std::string(8000, 'x')}}}.dump();
  bool dropped = false;
  for (int i = 0; i < kMostCalls && !dropped; ++i) {
    talker->SendMessage(call);
    // The talker is among "all" and reads one message per send, so its own queue does not build
    // up. The slow client never reads, and 5000 calls of about 8000 bytes cap the attempt near 40
    // MB.
    dropped = talker->ReceiveMessage().value().find("playerLeft") != std::string::npos;
  }
  EXPECT_TRUE(dropped);
}

}  // namespace
}  // namespace server
