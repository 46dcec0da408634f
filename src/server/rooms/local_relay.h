#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "protocol/call.h"
#include "server/rooms/relay.h"

namespace server {

class CallQueue;

/// The realtime rooms inside the process: what the WebSocket offers, without a socket. Any thread may use it.
class LocalRelay {
 public:
  /// One client's connection, which ends when this is destroyed. It may outlive the relay.
  class Link {
   public:
    virtual ~Link() = default;
    /// Dropped until the message "connected" has come.
    virtual void Send(std::string_view message) = 0;
  };

  using OnRefused = std::function<void(const protocol::Answer& why)>;

  /// The queue checks tickets, and must outlive the calls of `Connect`.
  explicit LocalRelay(CallQueue& queue, Relay::Clock clock = {});

  /// Either `onMessage` gets "connected" or `onRefused` is called, by the time the queue is idle.
  /// Both run on any thread, also inside `Link::Send`, so they should only hand their argument on.
  std::unique_ptr<Link> Connect(std::string ticket, Relay::Sink onMessage, OnRefused onRefused);

 private:
  struct Shared;
  class Connection;

  CallQueue& queue;
  std::shared_ptr<Shared> shared;
};

}  // namespace server
