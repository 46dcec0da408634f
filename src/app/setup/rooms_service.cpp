/*
 * Registers the realtime rooms and the transport that carries them. An empty address selects a
 * relay in this process, which checks tickets through a call queue on the embedded server; any
 * other address selects a socket. The embedded server must already be a registered service in the
 * first case. The rooms fetch their ticket from the hosted backend when they ask for it, not at
 * registration.
 */
#include "app/setup/rooms_service.h"

#include <cmath>

#include "engine/system/runtime.h"
#include "engine/system/services.h"
#include "engine/system/time.h"
#include "platform/backend/hosted_backend.h"
#include "platform/rooms/realtime_rooms.h"
#include "platform/rooms/rooms_transport.h"
#include "platform/rooms/socket_transport.h"
#include "server/call_queue.h"
#include "server/rooms/local_relay.h"
#include "server/server.h"

namespace app {
namespace {

using engine::Services;
using platform::RoomsTransport;

class EmbeddedConnection final : public RoomsTransport::Connection {
 public:
  explicit EmbeddedConnection(std::unique_ptr<server::LocalRelay::Link> link) : link(std::move(link)) {}

  void Send(std::string message) override { link->Send(message); }

 private:
  std::unique_ptr<server::LocalRelay::Link> link;
};

class EmbeddedRelay final : public RoomsTransport {
 public:
  // The relay's clock is the game's wall clock, which the server inside the game keeps too.
  explicit EmbeddedRelay(server::Server& server)
      : ticketChecks(server),
        relay(ticketChecks, [] { return std::llround(engine::Time::UnixSeconds() * 1000); }) {}

  std::unique_ptr<Connection> Open(const std::string& ticket, Listener listener) override {
    auto link =
        relay.Connect(ticket, std::move(listener.onMessage),
                      [onClosed = listener.onClosed](const protocol::Answer& why) { onClosed(why.message); });
    // Lockstep waits for the queued ticket checks before the connection is handed out, so their
    // timing cannot change the run.
    if (engine::Runtime::Current().Settings().lockstep) ticketChecks.WaitUntilIdle();
    return std::make_unique<EmbeddedConnection>(std::move(link));
  }

 private:
  // Must stay above the relay, which is built on it: the queue is constructed first and destroyed
  // last.
  server::CallQueue ticketChecks;
  server::LocalRelay relay;
};

std::shared_ptr<RoomsTransport> OpenRelay(const std::string& serverUrl) {
  if (serverUrl.empty()) return std::make_shared<EmbeddedRelay>(Services::Get<server::Server>());
  return std::make_shared<platform::SocketTransport>(serverUrl);
}

}  // namespace

void ProvideRealtimeRooms(const std::string& serverUrl) {
  const std::shared_ptr<RoomsTransport> transport = OpenRelay(serverUrl);
  // The pointer's declared type makes RoomsTransport the service type, whichever implementation
  // was opened.
  Services::Provide(transport);
  Services::Provide(std::make_shared<platform::RealtimeRooms>(
      transport, [] { return Services::Get<platform::HostedBackend>().Ticket(); }));
}

}  // namespace app
