#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/callback.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"

/// The client of the game server that runs the special room: sign-in by custom id, the account, and a
/// realtime socket for the matchmaker and matches. docs/protocol.md gives what travels.
///
/// Every answer and every event comes on the main thread, in a later frame, never inside the call that caused
/// it, and exactly once per request, also when the server is unreachable or a time-out passes. A callback
/// whose owner is gone is not called, so a screen that subscribes with itself as the owner is safe when it
/// is destroyed first.
namespace platform::gameserver {

/// Why a request failed: the HTTP status the server gave, or 0 when it was not reached or the socket was not
/// open, and a line for the log. The message never holds a token or the server key.
struct Failure {
  int status = 0;
  std::string message;
};

/// Either a value or a failure.
template <class T>
struct Result {
  std::optional<T> value;
  Failure failure;

  bool Ok() const { return value.has_value(); }
};

/// What a request that answers only "done" carries.
struct Done {};

/// A signed-in player's pass to the game server.
struct Session {
  /// As the server issued it; the other fields are read out of it.
  std::string token;
  std::string userId;
  std::string username;
  /// Seconds since 1970-01-01 UTC.
  std::int64_t expiresAt = 0;
  /// The sign-in that gave this session created the account.
  bool created = false;

  /// Reads a stored token without asking the server; none when the text is not a token. Only the server can
  /// tell whether it is still honoured, so a restored session is proved by the next request made with it.
  static std::optional<Session> Restore(const std::string& token);

  bool HasExpired(std::int64_t nowSeconds) const { return nowSeconds >= expiresAt; }

  /// The game signs in with the player's backend user id as custom id and username, so a token or session
  /// whose username is not the current player's user id belongs to another account and counts as none
  /// (after an account switch at launch or inside the run).
  bool BelongsTo(const std::string& playerUserId) const {
    return !playerUserId.empty() && username == playerUserId;
  }
};

struct Account {
  std::string userId;
  std::string username;
  std::string customId;
  std::string avatarUrl;
};

struct User {
  std::string userId;
  std::string username;
  std::string avatarUrl;
};

/// One connection of one user to the realtime socket.
struct Presence {
  std::string userId;
  /// Fixed-format and unique per connection; comparing two as texts gives the same order on every client.
  std::string sessionId;
  std::string username;
};

/// What a matchmaker ticket asks for.
struct MatchmakerQuery {
  std::string query = "*";
  int minCount = 2;
  int maxCount = 2;
  /// Only tickets with the same query, counts and properties are matched together ("roomID" keeps rooms
  /// apart).
  std::map<std::string, std::string> stringProperties;
  /// Sent when given; the server matches on them as on the string properties.
  std::optional<std::map<std::string, double>> numericProperties;
};

struct MatchmakerUser {
  Presence presence;
  std::map<std::string, std::string> stringProperties;
};

/// The matchmaker put this player into a match.
struct MatchmakerMatched {
  /// The ticket that was matched; the server holds it no more.
  std::string ticket;
  std::string matchId;
  /// What `Socket::JoinMatch` shows the server.
  std::string token;
  /// Every matched user once, this player included.
  std::vector<MatchmakerUser> users;
  /// This player's own presence.
  Presence self;
};

/// A joined match.
struct Match {
  std::string matchId;
  /// Everybody in the match at the join, this player included, once each.
  std::vector<Presence> presences;
  Presence self;
};

struct MatchPresenceEvent {
  std::string matchId;
  std::vector<Presence> joins;
  std::vector<Presence> leaves;
};

/// One match-state message. The server sends opcode 0, the round data, once to every player of a match.
struct MatchState {
  std::string matchId;
  /// None for a message from the server itself.
  std::optional<Presence> sender;
  std::int64_t opCode = 0;
  /// The payload as it was sent: UTF-8 JSON text by the game's convention, but it is not checked here.
  std::string data;
};

/// The realtime socket: one connection at a time, which a later `Connect` replaces. Requests made while it
/// is not connected fail in the next frame (status 0); a request that the server refuses fails with status
/// 400 and the server's reason; requests still waiting when the connection ends fail with status 0.
class Socket {
 public:
  virtual ~Socket() = default;

  /// Raised when an open connection ends by itself (the server went away or refused the session). Not raised
  /// by `Close`, nor when the socket was not open.
  engine::Event<> OnClosed;
  engine::Event<const MatchmakerMatched&> OnMatchmakerMatched;
  engine::Event<const MatchPresenceEvent&> OnMatchPresence;
  engine::Event<const MatchState&> OnMatchState;

  /// Opens a connection for the session, closing any open one first without an `OnClosed`. Fails when the
  /// server refuses the session, cannot be reached, or has not accepted it after `timeoutSeconds` of game
  /// time (across the network the transport gives up after 10 seconds of its own). `appearOnline` changes
  /// nothing the game sees, since the server shows no presence outside matches.
  virtual void Connect(const Session& session, bool appearOnline, int timeoutSeconds,
                       engine::Callback<const Result<Done>&> done) = 0;
  /// Ends the connection; does nothing when none is open. `done` comes either way.
  virtual void Close(engine::Callback<> done) = 0;
  /// True from a successful `Connect` until the connection ends or is closed.
  virtual bool IsConnected() const = 0;

  /// Queues one ticket. A user holds at most one: a second add is refused until the first is matched or
  /// removed. Counts above the server's largest match are refused.
  virtual void AddMatchmaker(const MatchmakerQuery& query,
                             engine::Callback<const Result<std::string>&> ticket) = 0;
  /// Takes a ticket out of the queue. A ticket already matched or removed is refused.
  virtual void RemoveMatchmaker(const std::string& ticket, engine::Callback<const Result<Done>&> done) = 0;

  /// Joins the match of a matchmaker result. Its presence joins the others' `OnMatchPresence`.
  virtual void JoinMatch(const MatchmakerMatched& matched, engine::Callback<const Result<Match>&> match) = 0;
  /// Leaves a match by id; succeeds also when the match has ended or was never joined.
  virtual void LeaveMatch(const std::string& matchId, engine::Callback<const Result<Done>&> done) = 0;
  /// Sends a message to the others in the match. The server refuses opcode 0, which only it sends.
  virtual void SendMatchState(const std::string& matchId, std::int64_t opCode, std::string data,
                              engine::Callback<const Result<Done>&> done) = 0;
};

/// The game server's HTTP API. The running game's client is the service
/// `engine::Services::Get<platform::gameserver::Client>()`; it reaches the server of the configured address
/// (scheme, host and port, so an https address gives TLS for the requests and the socket), or the server
/// inside the game when none is configured. That one is there in headless play too, and matches a lone search
/// (`minCount` 1) as soon as its add is answered; a shared server waits two seconds for company first.
class Client {
 public:
  virtual ~Client() = default;

  /// Signs in by custom id. The server honours only the id of the account that the backend has signed in now
  /// (the client shows the backend's current ticket with the request), so the game passes
  /// `PlayerManager::userID` as id and username. With `create` off an id without a game-server account fails
  /// with status 404; with it on the account is made, and `Session::created` says so. Other refusals are
  /// 401 (no live backend login), 403 (the id is not that of the player whose backend login came with the
  /// request) and 400 (a malformed request).
  virtual void AuthenticateCustomId(const std::string& customId, const std::string& username, bool create,
                                    engine::Callback<const Result<Session>&> session) = 0;
  /// The session's account; fails with 401 when the server no longer honours the session.
  virtual void GetAccount(const Session& session, engine::Callback<const Result<Account>&> account) = 0;
  /// Users that have one of the ids or one of the usernames, each once.
  virtual void GetUsers(const Session& session, const std::vector<std::string>& userIds,
                        const std::vector<std::string>& usernames,
                        engine::Callback<const Result<std::vector<User>>&> users) = 0;
  /// Changes the account's username and avatar address; a username that another account has is refused (409).
  virtual void UpdateAccount(const Session& session, const std::string& username,
                             const std::string& avatarUrl, engine::Callback<const Result<Done>&> done) = 0;

  /// A new socket on the same server. The game keeps one for the whole run.
  virtual std::shared_ptr<Socket> NewSocket() = 0;
};

}  // namespace platform::gameserver
