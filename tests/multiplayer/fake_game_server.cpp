/*
 * Plays the game server inside the test process. Each request changes counters and state at once
 * but posts its answer to the main queue, so a caller's callback does not run inside its own call.
 * The test steers the answers through public flags, and raises server events with RaiseMatched,
 * SendState and DropConnection. Those act on the socket handed out last, so NewSocket has to come
 * before them.
 */
#include "multiplayer/fake_game_server.h"

#include "engine/system/time.h"

namespace gs = platform::gameserver;

namespace {

template <class T>
gs::Result<T> Refused(int status) {
  return {std::nullopt, {status, "refused"}};
}

// Callback and value are captured by copy, because the caller's arguments are gone when the queue
// runs. V is separate from T so that a value which merely converts to T can be passed.
template <class T, class V>
void Later(engine::Callback<const gs::Result<T>&> callback, V value) {
  engine::MainQueue::Post([callback, value] { callback(gs::Result<T>{value, {}}); });
}

template <class T>
void LaterRefused(engine::Callback<const gs::Result<T>&> callback, int status) {
  engine::MainQueue::Post([callback, status] { callback(Refused<T>(status)); });
}

}  // namespace

class FakeGameServer::FakeSocket final : public gs::Socket {
 public:
  explicit FakeSocket(FakeGameServer& server) : server(server) {}

  void Connect(const gs::Session& session, bool, int,
               engine::Callback<const gs::Result<gs::Done>&> done) override {
    // A refused connect leaves `connected` and `self` as they were.
    if (!server.socketConnects) return LaterRefused(done, 0);
    connected = true;
    self = {session.userId, "session-" + session.userId, session.username};
    Later(done, gs::Done{});
  }
  void Close(engine::Callback<> done) override {
    connected = false;
    engine::MainQueue::Post([done] { done(); });
  }
  bool IsConnected() const override { return connected; }
  void AddMatchmaker(const gs::MatchmakerQuery& query,
                     engine::Callback<const gs::Result<std::string>&> ticket) override {
    // Refused requests count too, so with addFailures at 2 the third request is the first to
    // succeed and gets "ticket-3". A request on a closed socket uses up none of the planned
    // failures.
    ++server.adds;
    lastQuery = query;
    if (!connected) return LaterRefused(ticket, 0);
    if (server.addFailures > 0) {
      --server.addFailures;
      return LaterRefused(ticket, 500);
    }
    Later(ticket, "ticket-" + std::to_string(server.adds));
  }
  void RemoveMatchmaker(const std::string&, engine::Callback<const gs::Result<gs::Done>&> done) override {
    ++server.removes;
    if (server.removeFails || !connected) return LaterRefused(done, 400);
    Later(done, gs::Done{});
  }
  void JoinMatch(const gs::MatchmakerMatched& matched,
                 engine::Callback<const gs::Result<gs::Match>&> match) override {
    ++server.joins;
    if (server.joinFails || !connected) return LaterRefused(match, 404);
    // The others join later, each by a presence event.
    gs::Match joined{.matchId = matched.matchId, .presences = {self}, .self = self};
    Later(match, joined);
  }
  void LeaveMatch(const std::string&, engine::Callback<const gs::Result<gs::Done>&> done) override {
    ++server.leaves;
    if (!connected || server.leaveFails) return LaterRefused(done, 0);
    Later(done, gs::Done{});
  }
  void SendMatchState(const std::string&, std::int64_t, std::string,
                      engine::Callback<const gs::Result<gs::Done>&> done) override {
    // Accepts whatever is sent, connected or not, and keeps nothing of it.
    Later(done, gs::Done{});
  }

  // Not owned: the server has to outlive every use of its sockets.
  FakeGameServer& server;
  bool connected = false;
  gs::Presence self;
  gs::MatchmakerQuery lastQuery;
};

std::string FakeGameServer::TokenFor(const std::string& userId, std::int64_t expiresAt) {
  return "fake." + userId + "." + std::to_string(expiresAt);
}

void FakeGameServer::AuthenticateCustomId(const std::string& customId, const std::string&, bool create,
                                          engine::Callback<const gs::Result<gs::Session>&> session) {
  ++signIns;
  signInIds.push_back(customId);
  if (down) return LaterRefused(session, 0);
  // With 404 and no account, a sign-in without `create` is refused. One with `create` makes the
  // account and reports it as created, and later ones succeed with `created` false. The one flag
  // stands for all ids, so a second id finds the account existing as well.
  if (signInStatus != 0 && signInStatus != 404) return LaterRefused(session, signInStatus);
  if (signInStatus == 404 && !accountExists && !create) return LaterRefused(session, 404);
  const bool created = !accountExists;
  accountExists = true;
  userId = customId;
  const auto expiresAt = static_cast<std::int64_t>(engine::Time::UnixSeconds()) + 7 * 24 * 3600;
  Later(session, gs::Session{TokenFor(customId, expiresAt), "gs-" + customId, customId, expiresAt, created});
}

void FakeGameServer::GetAccount(const gs::Session& session,
                                engine::Callback<const gs::Result<gs::Account>&> account) {
  Later(account, gs::Account{session.userId, session.username, session.username, ""});
}

void FakeGameServer::GetUsers(const gs::Session&, const std::vector<std::string>&,
                              const std::vector<std::string>&,
                              engine::Callback<const gs::Result<std::vector<gs::User>>&> users) {
  // Succeeds with an empty list, whoever was asked for.
  Later(users, std::vector<gs::User>{});
}

void FakeGameServer::UpdateAccount(const gs::Session&, const std::string&, const std::string&,
                                   engine::Callback<const gs::Result<gs::Done>&> done) {
  Later(done, gs::Done{});
}

std::shared_ptr<gs::Socket> FakeGameServer::NewSocket() {
  // An earlier socket lives on while somebody holds it, but gets no further events from the test.
  socket = std::make_shared<FakeSocket>(*this);
  return socket;
}

// Needs a socket that has connected, since `self` is filled in by Connect. The player comes first
// among the users, and the others use their user id as their name as well.
gs::MatchmakerMatched FakeGameServer::Matched(std::vector<std::pair<std::string, std::string>> others) {
  gs::MatchmakerMatched matched{
      .ticket = "ticket", .matchId = "match-1", .token = "join", .users = {}, .self = socket->self};
  matched.users.push_back({socket->self, {}});
  for (const auto& [user, session] : others) matched.users.push_back({{user, session, user}, {}});
  return matched;
}

void FakeGameServer::RaiseMatched(const gs::MatchmakerMatched& matched) {
  // The captured pointer keeps the socket alive until the queue runs, and ties the event to the
  // socket of this moment even if NewSocket replaces it meanwhile.
  engine::MainQueue::Post([socket = socket, matched] { socket->OnMatchmakerMatched.Raise(matched); });
}

void FakeGameServer::SendState(std::int64_t opCode, std::string data) {
  engine::MainQueue::Post([socket = socket, opCode, data] {
    socket->OnMatchState.Raise(
        {.matchId = "match-1", .sender = std::nullopt, .opCode = opCode, .data = data});
  });
}

void FakeGameServer::DropConnection() {
  engine::MainQueue::Post([socket = socket] {
    // Cleared before the event, so a handler that asks IsConnected already hears false.
    socket->connected = false;
    socket->OnClosed.Raise();
  });
}

// Also tells the room of a refused request, as AddMatchmaker stores the query before it checks
// anything.
std::string FakeGameServer::LastRoomId() const { return socket->lastQuery.stringProperties.at("roomID"); }
