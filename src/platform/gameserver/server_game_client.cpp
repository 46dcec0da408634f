/*
 * Talks to the game server in two ways. An HTTP call is packed by the caller, exchanged and read
 * on a worker, and its result is posted to the main queue. A socket request gets a number and
 * waits in a map until a message with the same number answers it, while messages without a number
 * become events. The socket transport's callbacks do nothing but post, so the connection's state
 * is touched only from the main queue and the game's own calls. Closing, replacing, timing out and
 * losing a connection share one path, which fails whatever still waited.
 */
#include "platform/gameserver/server_game_client.h"

#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>

#include "engine/sequence/scheduler.h"
#include "engine/system/log.h"
#include "engine/system/main_queue.h"
#include "platform/backend/transport.h"
#include "platform/background_worker.h"
#include "platform/rooms/rooms_transport.h"
#include "protocol/game_server.h"
#include "protocol/json.h"

namespace platform::gameserver {
namespace {

namespace gs = protocol::gameserver;
using protocol::Json;

Failure FailureOf(const protocol::Answer& answer) {
  // Status 0 is kept for a server that was not reached; other errors take the HTTP status that the
  // protocol gives them.
  const int status = answer.error == protocol::Error::Unreachable ? 0 : protocol::ToHttp(answer).status;
  return {status, answer.message};
}

// A missing key and a value of another type both give an empty text, so {"userId": 5} reads as ""
// and nothing is thrown.
std::string TextIn(const Json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

Presence PresenceOf(const Json& object) {
  if (!object.is_object()) return {};
  return {TextIn(object, "userId"), TextIn(object, "sessionId"), TextIn(object, "username")};
}

std::vector<Presence> PresencesOf(const Json& list) {
  std::vector<Presence> presences;
  if (!list.is_array()) return presences;
  // An entry that is not an object becomes a blank presence instead of being skipped, so the
  // result is as long as the list.
  for (const Json& entry : list) presences.push_back(PresenceOf(entry));
  return presences;
}

std::map<std::string, std::string> TextsOf(const Json& object) {
  std::map<std::string, std::string> texts;
  if (!object.is_object()) return texts;
  for (const auto& [key, value] : object.items()) {
    // Values that are not texts are left out: {"roomID": "7", "n": 3} keeps only roomID.
    if (value.is_string()) texts[key] = value.get<std::string>();
  }
  return texts;
}

Failure NotOpen() { return {0, "The socket is not connected."}; }

/// A failure that a request meets in the frame after it was made, never inside the call.
template <class T>
void FailLater(engine::Callback<const Result<T>&> done, Failure failure) {
  engine::MainQueue::Post(
      [done = std::move(done), failure = std::move(failure)] { done(Result<T>{std::nullopt, failure}); });
}

/// The socket: one connection at a time, whose events die with it.
class ServerSocket final : public Socket, public engine::Object {
 public:
  explicit ServerSocket(std::shared_ptr<RoomsTransport> transport) : transport(std::move(transport)) {}

  void Connect(const Session& session, bool /*appearOnline*/, int timeoutSeconds,
               engine::Callback<const Result<Done>&> done) override {
    // The old connection goes first, so its requests fail with this reason and cannot mix with
    // those of the new one.
    Drop({0, "The connection was replaced by a new one."});
    link = std::make_unique<Link>();
    link->connecting = std::move(done);
    // The link, not the socket, owns the callbacks below. A message of an old connection that is
    // still in the main queue therefore dies with its link and is not taken for one of the new
    // connection. They may use `this`, because the socket owns the link.
    Link* current = link.get();
    const auto onMessage = [this](const std::string& text) { Receive(text); };
    const auto onClosed = [this](const std::string& cause) { Closed(cause); };
    // Both handlers run from the main queue, never inside Open, so they find link->connection
    // already assigned.
    link->connection = transport->Open(
        session.token,
        {.onMessage =
             [callback = engine::Callback<const std::string&>(current, onMessage)](std::string text) {
               engine::MainQueue::Post([callback, text = std::move(text)] { callback(text); });
             },
         .onClosed =
             [callback = engine::Callback<const std::string&>(current, onClosed)](std::string cause) {
               engine::MainQueue::Post([callback, cause = std::move(cause)] { callback(cause); });
             }});
    if (!link->connection) {
      // The callback lives in the link, so it is moved out before the link is destroyed.
      auto failed = std::move(link->connecting);
      link.reset();
      return FailLater(std::move(failed), {0, "The server's address is not an http or https one."});
    }
    // The timer is not stopped when the server accepts, so it has to check for an open connection
    // before it drops anything. It is started on the link and ends with it, so it cannot hit a
    // later connection.
    const engine::Callback<> giveUp(current, [this] {
      if (!IsConnected()) Drop({0, "The server did not accept the connection in time."});
    });
    engine::Scheduler::Start(current, GiveUpAfter(timeoutSeconds, giveUp), engine::Scheduler::Kind::Timer);
  }

  void Close(engine::Callback<> done) override {
    // This also fails a Connect still under way and all waiting requests; those failures are
    // posted ahead of `done`.
    Drop({0, "The socket was closed."});
    engine::MainQueue::Post([done = std::move(done)] { done(); });
  }

  // A link exists from Connect on, but it counts as connected only after the server's own message
  // has set `open`.
  bool IsConnected() const override { return link && link->open; }

  void AddMatchmaker(const MatchmakerQuery& query,
                     engine::Callback<const Result<std::string>&> ticket) override {
    Json message = {{"type", gs::kMatchmakerAdd},
                    {"query", query.query},
                    {"minCount", query.minCount},
                    {"maxCount", query.maxCount},
                    {"stringProperties", Json(query.stringProperties)}};
    // The key is left out altogether when no numeric properties were given, rather than sent as an
    // empty object.
    if (query.numericProperties) message["numericProperties"] = Json(*query.numericProperties);
    Request(std::move(message), std::move(ticket),
            [](const Json& answer) { return std::optional(TextIn(answer, "ticket")); });
  }

  void RemoveMatchmaker(const std::string& ticket, engine::Callback<const Result<Done>&> done) override {
    Request({{"type", gs::kMatchmakerRemove}, {"ticket", ticket}}, std::move(done), Finished);
  }

  void JoinMatch(const MatchmakerMatched& matched, engine::Callback<const Result<Match>&> match) override {
    Request({{"type", gs::kMatchJoin}, {"matchId", matched.matchId}, {"token", matched.token}},
            std::move(match), [](const Json& answer) {
              return std::optional(Match{TextIn(answer, "matchId"),
                                         PresencesOf(answer.value("presences", Json())),
                                         PresenceOf(answer.value("self", Json()))});
            });
  }

  void LeaveMatch(const std::string& matchId, engine::Callback<const Result<Done>&> done) override {
    Request({{"type", gs::kMatchLeave}, {"matchId", matchId}}, std::move(done), Finished);
  }

  void SendMatchState(const std::string& matchId, std::int64_t opCode, std::string data,
                      engine::Callback<const Result<Done>&> done) override {
    Request({{"type", gs::kMatchSend}, {"matchId", matchId}, {"opCode", opCode}, {"data", std::move(data)}},
            std::move(done), Finished);
  }

 private:
  using Answered = std::function<void(const Json* answer, const Failure& failure)>;

  /// One connection and the requests that wait for its answers.
  struct Link : engine::Object {
    std::unique_ptr<RoomsTransport::Connection> connection;
    // The callback of the Connect under way; it is moved out when the server accepts or the link
    // ends.
    engine::Callback<const Result<Done>&> connecting;
    bool open = false;
    // Counts the requests of this connection only, so the first one on every new link is number 1.
    std::int64_t lastCid = 0;
    // Requests without an answer yet, by number. The map is ordered, so a dropped link fails them
    // in the order they were made.
    std::map<std::int64_t, Answered> waiting;
  };

  static std::optional<Done> Finished(const Json& /*answer*/) { return Done{}; }

  /// Ends with the connection it was started for; the connection ends outside it.
  static engine::Sequence GiveUpAfter(int seconds, engine::Callback<> giveUp) {
    co_await engine::Wait(seconds);
    // Called directly, giveUp would destroy the link that this sequence was started on while the
    // sequence is still running.
    engine::MainQueue::Post([giveUp] { giveUp(); });
  }

  // Numbers the message, files the callback under that number and sends it. `read` turns the
  // answer's JSON into a T; wrapping it together with `done` lets requests of different result
  // types share one map. If the last number was 1, this request carries "cid": 2, and Answer finds
  // it by that 2.
  template <class T, class Read>
  void Request(Json message, engine::Callback<const Result<T>&> done, Read read) {
    if (!IsConnected()) return FailLater(std::move(done), NotOpen());
    const std::int64_t cid = ++link->lastCid;
    message["cid"] = cid;
    link->waiting[cid] = [done = std::move(done), read](const Json* answer, const Failure& failure) {
      // A null answer stands for failure, whether the server refused the request or the connection
      // ended.
      if (!answer) return done(Result<T>{std::nullopt, failure});
      done(Result<T>{read(*answer), {}});
    };
    link->connection->Send(protocol::WriteJson(message));
  }

  // Runs only while the link that received the message exists, so `link` is set here. The greeting
  // is handled first, then numbered answers, then events by type; a type not listed is ignored.
  void Receive(const std::string& text) {
    const Json message = protocol::ParseJson(text);
    if (!message.is_object())
      return engine::Log::Warning("The game server sent a message that is no object.");
    const std::string type = TextIn(message, "type");
    if (type == gs::kConnected) {
      link->open = true;
      // Marked open before the call, so the callback can send requests at once. It is moved to a
      // local because it may itself close or replace the connection, which destroys the link.
      auto connected = std::move(link->connecting);
      return connected(Result<Done>{Done{}, {}});
    }
    // The number decides before the type does, so refusals come through here as well.
    if (message.contains("cid")) return Answer(message, type);
    if (type == gs::kMatched) {
      MatchmakerMatched matched{TextIn(message, "ticket"),
                                TextIn(message, "matchId"),
                                TextIn(message, "token"),
                                {},
                                PresenceOf(message.value("self", Json()))};
      for (const Json& user : message.value("users", Json::array())) {
        // value() throws on anything but an object, so other entries are skipped.
        if (!user.is_object()) continue;
        matched.users.push_back(
            {PresenceOf(user.value("presence", Json())), TextsOf(user.value("stringProperties", Json()))});
      }
      return OnMatchmakerMatched.Raise(matched);
    }
    if (type == gs::kMatchPresence) {
      return OnMatchPresence.Raise({TextIn(message, "matchId"), PresencesOf(message.value("joins", Json())),
                                    PresencesOf(message.value("leaves", Json()))});
    }
    if (type == gs::kMatchData) {
      const auto opCode = message.find("opCode");
      // Opcode 0 has a meaning of its own, the round data, so a missing or non-integer opcode
      // cannot default to it and the message is dropped.
      if (opCode == message.end() || !opCode->is_number_integer()) return;
      MatchState state{TextIn(message, "matchId"), std::nullopt, opCode->get<std::int64_t>(),
                       TextIn(message, "data")};
      // Operator [] on a const JSON object requires the key to exist, hence the test.
      if (message.contains("sender")) state.sender = PresenceOf(message["sender"]);
      return OnMatchState.Raise(state);
    }
  }

  void Answer(const Json& message, const std::string& type) {
    const Json& cid = message["cid"];
    if (!cid.is_number_integer()) return;
    const auto found = link->waiting.find(cid.get<std::int64_t>());
    if (found == link->waiting.end()) {
      // An error about a message that could not be read carries no number of ours.
      return engine::Log::Warning("The game server refused a message: " + TextIn(message, "message"));
    }
    // Taken out of the map before the call, because the callback may close or replace the
    // connection and destroy the map with it. This also means that a request is answered once, and
    // a second message with its number finds nothing.
    const Answered answered = std::move(found->second);
    link->waiting.erase(found);
    if (type == gs::kError) return answered(nullptr, {400, TextIn(message, "message")});
    answered(&message, {});
  }

  void Closed(const std::string& cause) {
    // Read before Drop, which clears the link. A connection that was never accepted raises no
    // event, since its Connect callback already reports the failure.
    const bool wasOpen = IsConnected();
    Drop({0, "The connection ended: " + cause});
    if (wasOpen) OnClosed.Raise();
  }

  /// Ends the connection, if any, without an event; what waited on it fails.
  void Drop(const Failure& failure) {
    // With no link there is nothing to fail, so this can be called in any state.
    if (!link) return;
    // The member is empty from here on, so the socket counts as not connected before any waiting
    // callback hears of it. The callbacks are moved into the posted job because the link and its
    // connection are destroyed when this function returns.
    const std::unique_ptr<Link> ended = std::move(link);
    engine::MainQueue::Post(
        [connecting = std::move(ended->connecting), waiting = std::move(ended->waiting), failure] {
          connecting(Result<Done>{std::nullopt, failure});
          for (const auto& [cid, answered] : waiting) answered(nullptr, failure);
        });
  }

  std::shared_ptr<RoomsTransport> transport;
  std::unique_ptr<Link> link;
};

}  // namespace

/// The HTTP calls, which block, on a worker of their own.
struct ServerGameClient::Calls : engine::Object {
  explicit Calls(std::shared_ptr<Transport> transport) : transport(std::move(transport)) {}

  // The body is written to text on the calling thread and the job holds its own copies, so the
  // caller's objects may go. `read` runs on the worker and must not touch main-thread state;
  // `done` runs from the main queue.
  template <class T, class Read>
  void Post(std::string call, std::string ticket, Json body, engine::Callback<const Result<T>&> done,
            Read read) {
    worker.Post([transport = transport, call = std::move(call), ticket = std::move(ticket),
                 body = protocol::WriteJson(body), done = std::move(done), read] {
      const protocol::Answer answer = transport->Exchange({.call = call, .ticket = ticket, .body = body});
      Result<T> result;
      if (answer.Ok()) {
        result.value = read(protocol::ParseJson(answer.body));
        // A reader that returns none turns a successful exchange into a failure with status 0, as
        // when a sign-in's answer holds no readable token.
        if (!result.value) result.failure = {0, "The game server's answer could not be read."};
      } else {
        result.failure = FailureOf(answer);
      }
      engine::MainQueue::Post([done, result = std::move(result)] { done(result); });
    });
  }

  std::shared_ptr<Transport> transport;
  // Last, so that it finishes its jobs while the rest stands.
  BackgroundWorker worker;
};

ServerGameClient::ServerGameClient(std::shared_ptr<Transport> transport,
                                   std::shared_ptr<RoomsTransport> sockets,
                                   std::function<std::string()> backendTicket)
    : calls(std::make_shared<Calls>(std::move(transport))),
      sockets(std::move(sockets)),
      backendTicket(std::move(backendTicket)) {}

ServerGameClient::~ServerGameClient() = default;

void ServerGameClient::AuthenticateCustomId(const std::string& customId, const std::string& username,
                                            bool create, engine::Callback<const Result<Session>&> session) {
  // The backend ticket is asked for at each sign-in, on the caller's thread, so the request
  // carries the one current at that moment. The other calls send an empty ticket and prove
  // themselves by the session token in the body.
  calls->Post(std::string(gs::kAuthenticate), backendTicket(),
              {{"customId", customId}, {"username", username}, {"create", create}}, std::move(session),
              [](const Json& answer) {
                std::optional<Session> read = Session::Restore(TextIn(answer, "token"));
                // The token does not tell whether the account is new, so this is taken from the
                // answer beside it.
                if (read) read->created = answer.value("created", false);
                return read;
              });
}

void ServerGameClient::GetAccount(const Session& session, engine::Callback<const Result<Account>&> account) {
  calls->Post(std::string(gs::kGetAccount), {}, {{"token", session.token}}, std::move(account),
              [](const Json& answer) {
                return std::optional(Account{TextIn(answer, "userId"), TextIn(answer, "username"),
                                             TextIn(answer, "customId"), TextIn(answer, "avatarUrl")});
              });
}

void ServerGameClient::GetUsers(const Session& session, const std::vector<std::string>& userIds,
                                const std::vector<std::string>& usernames,
                                engine::Callback<const Result<std::vector<User>>&> users) {
  calls->Post(
      std::string(gs::kGetUsers), {}, {{"token", session.token}, {"ids", userIds}, {"usernames", usernames}},
      std::move(users), [](const Json& answer) {
        std::vector<User> found;
        for (const Json& user : answer.value("users", Json::array())) {
          if (!user.is_object()) continue;
          found.push_back({TextIn(user, "userId"), TextIn(user, "username"), TextIn(user, "avatarUrl")});
        }
        // An empty list is a success too: users that were not found are no failure.
        return std::optional(found);
      });
}

void ServerGameClient::UpdateAccount(const Session& session, const std::string& username,
                                     const std::string& avatarUrl,
                                     engine::Callback<const Result<Done>&> done) {
  calls->Post(std::string(gs::kUpdateAccount), {},
              {{"token", session.token}, {"username", username}, {"avatarUrl", avatarUrl}}, std::move(done),
              [](const Json& /*answer*/) { return std::optional(Done{}); });
}

std::shared_ptr<Socket> ServerGameClient::NewSocket() { return std::make_shared<ServerSocket>(sockets); }

std::optional<Session> Session::Restore(const std::string& token) {
  const std::optional<gs::TokenClaims> claims = gs::ReadToken(token);
  // A token that lacks either name counts as none, so a restored session has both a user id and a
  // username.
  if (!claims || claims->userId.empty() || claims->username.empty()) return std::nullopt;
  return Session{token, claims->userId, claims->username, claims->expiresAt, false};
}

}  // namespace platform::gameserver
