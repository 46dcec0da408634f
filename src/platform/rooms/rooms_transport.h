#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

/// Carries the messages of the realtime rooms to a relay and back.
class RoomsTransport {
 public:
  /// One connection, which ends when this is destroyed. What was sent before that is still delivered.
  class Connection {
   public:
    virtual ~Connection() = default;
    virtual void Send(std::string message) = 0;
  };

  /// Both may be called on any thread, also after the connection is destroyed.
  struct Listener {
    std::function<void(std::string message)> onMessage;
    /// The connection was lost, or never made.
    std::function<void(std::string cause)> onClosed;
  };

  virtual ~RoomsTransport() = default;
  /// None when the attempt cannot even be started.
  virtual std::unique_ptr<Connection> Open(const std::string& ticket, Listener listener) = 0;
};

}  // namespace platform
