#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "protocol/call.h"
#include "server/game/game_service.h"

namespace server {

class CallQueue;

/// The game server's socket inside the process: what the WebSocket offers, without a socket. Any thread may
/// use it.
class LocalGameServer {
 public:
  /// One client's connection, which ends when this is destroyed. It may outlive the server.
  class Link {
   public:
    virtual ~Link() = default;
    /// Dropped until the message "connected" has come.
    virtual void Send(std::string_view message) = 0;
  };

  using Sink = GameService::Sink;
  using OnRefused = std::function<void(const protocol::Answer& why)>;

  /// The queue checks session tokens, and must outlive the calls of `Connect`.
  LocalGameServer(CallQueue& queue, GameServiceOptions options, std::function<Time()> clock);
  ~LocalGameServer();

  /// Either `onMessage` gets "connected" or `onRefused` is called, by the time the queue is idle.
  /// Both run on any thread, also inside `Link::Send`, so they should only hand their argument on.
  std::unique_ptr<Link> Connect(std::string token, Sink onMessage, OnRefused onRefused);

 private:
  struct Shared;
  class Connection;

  CallQueue& queue;
  std::shared_ptr<Shared> shared;
  /// Last, so that it stops first.
  std::jthread ticker;
};

}  // namespace server
