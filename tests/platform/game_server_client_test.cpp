/*
 * Takes the game's client of the game server through sign-in, matchmaking, a match and the closing
 * of its socket, then through a lost server and a connection that is never accepted. Calls answer
 * through callbacks that fill optional slots, and Await steps frames until a slot is full. The
 * order matters: the backend login gives the player id, the id gives a session, the session
 * connects a socket, and a connected socket can queue for a match and join it.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/system/services.h"
#include "platform/backend/hosted_backend.h"
#include "platform/backend/transport.h"
#include "platform/gameserver/game_server.h"
#include "platform/gameserver/server_game_client.h"
#include "platform/rooms/rooms_transport.h"
#include "server_support/server_process.h"
#include "server_support/temp_folder.h"
#include "server_support/tls_proxy.h"
#include "support/game_test.h"

namespace platform::gameserver {
namespace {

/// The game's client of the game server, driven frame by frame.
class GameServerClient : public GameTest {
 protected:
  // Has to run before SignIn, which uses the player id from this login as its custom id. An answer
  // without a PlayerId leaves the id empty.
  void Start(const std::string& serverUrl = {}) {
    Launch({.serverUrl = serverUrl, .firstScene = ""});
    std::optional<std::string> player;
    engine::Services::Get<HostedBackend>().LoginWithDevice(
        "laptop", true, {&owner, [&player](const protocol::Answer& answer) {
                           player = nlohmann::json::parse(answer.body).value("PlayerId", "");
                         }});
    playerId = Await(player);
  }

  static Client& Game() { return engine::Services::Get<Client>(); }

  /// Steps frames until the slot is filled; the network takes real time.
  template <class T>
  T Await(std::optional<T>& slot) {
    // Sleeps 5 ms a frame for up to 2000 frames, so it gives up after some ten seconds of real
    // time. It throws because gtest's ASSERT macros cannot be used in a function that returns a
    // value.
    for (int frame = 0; frame < 2000 && !slot; ++frame) {
      Step();
      if (!slot) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!slot) throw std::runtime_error("No answer came.");
    // Empties the slot on the way out, so that the same variable can wait for the next answer.
    return *std::exchange(slot, std::nullopt);
  }

  // The callback keeps a reference, so the slot has to live until the answer has come.
  template <class T>
  engine::Callback<const Result<T>&> Into(std::optional<Result<T>>& slot) {
    return {&owner, [&slot](const Result<T>& result) { slot = result; }};
  }

  // Creates the account if there is none yet. A failed sign-in has no value, so value() throws and
  // ends the test.
  Session SignIn() {
    std::optional<Result<Session>> session;
    Game().AuthenticateCustomId(playerId, playerId, true, Into(session));
    return Await(session).value.value();
  }

  engine::Object owner;
  std::string playerId;
};

TEST_F(GameServerClient, SignsInMatchesAloneAndGetsTheRoundOnce) {
  Start();
  std::optional<Result<Session>> session;
  // With creation off, an id that the server does not know gives 404 instead of an account.
  Game().AuthenticateCustomId(playerId, playerId, false, Into(session));
  EXPECT_EQ(Await(session).failure.status, 404);
  const Session created = SignIn();
  EXPECT_TRUE(created.created);
  EXPECT_TRUE(created.BelongsTo(playerId));
  EXPECT_FALSE(created.BelongsTo("someone-else"));
  // The token alone is enough to rebuild the session: no call is made and no frame is stepped.
  const std::optional<Session> restored = Session::Restore(created.token);
  ASSERT_TRUE(restored);
  EXPECT_EQ(restored->userId, created.userId);
  EXPECT_FALSE(restored->HasExpired(created.expiresAt - 1));
  EXPECT_FALSE(SignIn().created);

  std::optional<Result<Account>> account;
  Game().GetAccount(created, Into(account));
  EXPECT_EQ(Await(account).value->customId, playerId);

  const std::shared_ptr<Socket> socket = Game().NewSocket();
  // Counts closes that the game did not ask for. The socket is closed twice below, once before it
  // ever connected, and the count must still be 0 at the end.
  int closes = 0;
  socket->OnClosed.Subscribe(&owner, [&closes] { ++closes; });
  std::vector<MatchmakerMatched> matches;
  socket->OnMatchmakerMatched.Subscribe(
      &owner, [&matches](const MatchmakerMatched& matched) { matches.push_back(matched); });
  std::vector<MatchState> states;
  socket->OnMatchState.Subscribe(&owner, [&states](const MatchState& state) { states.push_back(state); });

  std::optional<bool> closed;
  socket->Close({&owner, [&closed] { closed = true; }});
  Await(closed);
  std::optional<Result<std::string>> ticket;
  socket->AddMatchmaker({.minCount = 1, .maxCount = 4}, Into(ticket));
  EXPECT_EQ(Await(ticket).failure.status, 0);

  std::optional<Result<Done>> connected;
  socket->Connect(created, false, 30, Into(connected));
  EXPECT_TRUE(Await(connected).Ok());
  EXPECT_TRUE(socket->IsConnected());
  // A minimum of one lets the ticket match with no other player.
  socket->AddMatchmaker({.minCount = 1, .maxCount = 4, .stringProperties = {{"roomID", "6"}}}, Into(ticket));
  const std::string held = Await(ticket).value.value();
  for (int frame = 0; frame < 5 && matches.empty(); ++frame) Step();
  ASSERT_EQ(matches.size(), 1U);
  EXPECT_EQ(matches[0].ticket, held);
  ASSERT_EQ(matches[0].users.size(), 1U);
  EXPECT_EQ(matches[0].users[0].presence.username, playerId);
  EXPECT_EQ(matches[0].users[0].stringProperties.at("roomID"), "6");

  std::optional<Result<Match>> match;
  socket->JoinMatch(matches[0], Into(match));
  const Match joined = Await(match).value.value();
  ASSERT_EQ(joined.presences.size(), 1U);
  EXPECT_EQ(joined.presences[0].sessionId, matches[0].self.sessionId);
  // All five frames run even if the data is there after the first, so that a second copy would be
  // counted.
  for (int frame = 0; frame < 5; ++frame) Step();
  ASSERT_EQ(states.size(), 1U);
  EXPECT_EQ(states[0].opCode, 0);
  EXPECT_NE(states[0].data.find("\"neededBingos\""), std::string::npos);

  std::optional<Result<Done>> sent;
  // Op code 0 brings the round data to the players; a player who sends under it is refused.
  socket->SendMatchState(joined.matchId, 0, "{}", Into(sent));
  EXPECT_EQ(Await(sent).failure.status, 400);
  std::optional<Result<Done>> left;
  socket->LeaveMatch(joined.matchId, Into(left));
  EXPECT_TRUE(Await(left).Ok());
  socket->Close({&owner, [&closed] { closed = true; }});
  Await(closed);
  EXPECT_FALSE(socket->IsConnected());
  EXPECT_EQ(closes, 0);
}

TEST_F(GameServerClient, ReachesAnHttpsServerOverTlsAndHearsItGo) {
  // Declared before the server, so it is destroyed after it and the folder outlasts the process
  // that uses it.
  const server_support::TempFolder folder;
  server_support::ServerProcess server(folder.Path());
  const server_support::TlsProxy proxy(server.Url());
  proxy.Trust();
  Start(proxy.Url());
  const Session session = SignIn();

  const std::shared_ptr<Socket> socket = Game().NewSocket();
  std::optional<bool> closed;
  socket->OnClosed.Subscribe(&owner, [&closed] { closed = true; });
  std::optional<Result<Done>> connected;
  socket->Connect(session, false, 30, Into(connected));
  ASSERT_TRUE(Await(connected).Ok());
  // SIGKILL cannot be caught, so the server has no chance to say goodbye and the client has to
  // notice the broken connection.
  server.End(SIGKILL);
  Await(closed);
  EXPECT_FALSE(socket->IsConnected());
}

/// A server that takes connections and never says a word.
class SilentSockets final : public RoomsTransport {
 public:
  struct Silent final : Connection {
    void Send(std::string /*message*/) override {}
  };

  // Drops the listener, so the client hears neither an acceptance nor a close, and only its own
  // time limit can end the wait.
  std::unique_ptr<Connection> Open(const std::string& /*token*/, Listener /*listener*/) override {
    return std::make_unique<Silent>();
  }
};

class NoCalls final : public Transport {
 public:
  protocol::Answer Exchange(const protocol::Request& /*request*/) override {
    return {protocol::Error::Unreachable, "No server."};
  }
};

TEST_F(GameServerClient, GivesUpAConnectionThatIsNotAcceptedInTime) {
  Launch({.firstScene = ""});
  ServerGameClient client(std::make_shared<NoCalls>(), std::make_shared<SilentSockets>(), [] { return ""; });
  std::optional<Result<Session>> session;
  client.AuthenticateCustomId("someone", "someone", true, Into(session));
  EXPECT_EQ(Await(session).failure.status, 0);

  const std::shared_ptr<Socket> socket = client.NewSocket();
  bool closed = false;
  socket->OnClosed.Subscribe(&owner, [&closed] { closed = true; });
  std::optional<Result<Done>> connected;
  // The session is made by hand, as no sign-in can succeed here. With a limit of 2, there is no
  // answer after 1.5 seconds and a failure by 2.5.
  socket->Connect(Session{.token = "t"}, false, 2, Into(connected));
  Wait(1.5);
  EXPECT_FALSE(connected);
  Wait(1);
  ASSERT_TRUE(connected);
  EXPECT_FALSE(connected->Ok());
  EXPECT_FALSE(socket->IsConnected());
  // A connection that never stood is reported through the result of Connect alone, not as a close.
  EXPECT_FALSE(closed);
}

}  // namespace
}  // namespace platform::gameserver
