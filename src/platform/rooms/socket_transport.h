#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/rooms/rooms_transport.h"

namespace platform {

/// Reaches the relay of a plumvale-server over a WebSocket, with TLS when its address is an https one. A
/// thread of its own reads all the time, so the connection lives on while the game is minimised.
class SocketTransport final : public RoomsTransport {
 public:
  /// An address that is neither http nor https lets no connection start.
  explicit SocketTransport(const std::string& serverUrl);
  /// The same for the WebSocket at another path of the server.
  SocketTransport(const std::string& serverUrl, std::string_view path);
  /// Gives connections that have ended a moment to deliver their last messages.
  ~SocketTransport() override;

  std::unique_ptr<Connection> Open(const std::string& ticket, Listener listener) override;

 private:
  struct Network;
  std::unique_ptr<Network> network;
};

}  // namespace platform
