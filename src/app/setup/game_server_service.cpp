/*
 * Registers the game server's client with two routes: one for calls with an answer and one for
 * message connections. With an address, the calls go over HTTP and the messages over a socket.
 * Without one, the calls go straight to the embedded server and the messages to a LocalGameServer
 * created here. In that case the embedded server must already be registered as a service when
 * ProvideGameServer runs.
 */
#include "app/setup/game_server_service.h"

#include <chrono>

#include "engine/system/runtime.h"
#include "engine/system/services.h"
#include "platform/backend/hosted_backend.h"
#include "platform/backend/http_transport.h"
#include "platform/backend/transport.h"
#include "platform/gameserver/server_game_client.h"
#include "platform/rooms/rooms_transport.h"
#include "platform/rooms/socket_transport.h"
#include "protocol/game_server.h"
#include "server/call_queue.h"
#include "server/game/local_game_server.h"
#include "server/server.h"

namespace app {
namespace {

using engine::Services;
using platform::RoomsTransport;

class EmbeddedCalls final : public platform::Transport {
 public:
  explicit EmbeddedCalls(server::Server& server) : server(server) {}

  protocol::Answer Exchange(const protocol::Request& request) override { return server.Handle(request); }

 private:
  server::Server& server;
};

// Sole owner of its link to the local game server: destroying the connection destroys the link.
class EmbeddedConnection final : public RoomsTransport::Connection {
 public:
  explicit EmbeddedConnection(std::unique_ptr<server::LocalGameServer::Link> link) : link(std::move(link)) {}

  void Send(std::string message) override { link->Send(message); }

 private:
  std::unique_ptr<server::LocalGameServer::Link> link;
};

// Counts from an arbitrary start, so only differences between two readings mean anything. The
// clock never runs backwards, even when the system time is changed.
server::Time SteadyMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

/// The game server inside the game. Its one player has nobody to wait for, so a match is made at once.
class EmbeddedSockets final : public RoomsTransport {
 public:
  explicit EmbeddedSockets(server::Server& server)
      : tokenChecks(server), game(tokenChecks, {.gatherMs = 0, .seed = Seed()}, SteadyMilliseconds) {}

  std::unique_ptr<Connection> Open(const std::string& token, Listener listener) override {
    // The listener wants a text, so the adapter passes on only the message of the closing answer.
    auto link =
        game.Connect(token, std::move(listener.onMessage),
                     [onClosed = listener.onClosed](const protocol::Answer& why) { onClosed(why.message); });
    // In lockstep, Open returns only once the token checks are done, so the run does not depend on
    // how fast the queue works.
    if (engine::Runtime::Current().Settings().lockstep) tokenChecks.WaitUntilIdle();
    return std::make_unique<EmbeddedConnection>(std::move(link));
  }

 private:
  static std::optional<std::uint64_t> Seed() {
    const engine::RuntimeSettings& settings = engine::Runtime::Current().Settings();
    return settings.lockstep ? std::optional<std::uint64_t>(settings.seed) : std::nullopt;
  }

  // Declared before the game, which is built on it. Members are destroyed in reverse order, so the
  // queue is still there while the game ends.
  server::CallQueue tokenChecks;
  server::LocalGameServer game;
};

}  // namespace

void ProvideGameServer(const std::string& serverUrl) {
  std::shared_ptr<platform::Transport> calls;
  std::shared_ptr<RoomsTransport> sockets;
  if (serverUrl.empty()) {
    server::Server& embedded = Services::Get<server::Server>();
    calls = std::make_shared<EmbeddedCalls>(embedded);
    sockets = std::make_shared<EmbeddedSockets>(embedded);
  } else {
    calls = std::make_shared<platform::HttpTransport>(serverUrl);
    sockets = std::make_shared<platform::SocketTransport>(serverUrl, protocol::gameserver::kPath);
  }
  // The ticket is looked up when the client asks and not now, so one that comes with a later login
  // is found.
  Services::Provide<platform::gameserver::Client>(std::make_shared<platform::gameserver::ServerGameClient>(
      calls, sockets, [] { return Services::Get<platform::HostedBackend>().Ticket(); }));
}

}  // namespace app
