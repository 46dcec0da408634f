#pragma once

#include <memory>
#include <string>

#include "server/game/game_service.h"

namespace server {

class CallQueue;

struct FrontOptions {
  /// HOST:PORT; port 0 picks a free one.
  std::string listen = "127.0.0.1:8750";
  /// A client of the rooms that answers no ping for this long is dropped.
  int keepAliveMs = 10'000;
  /// Connections that one address may hold open at once; a further one is closed as it comes. It is never
  /// more than a quarter of the process's file descriptors, which leaves the rest to other addresses.
  int maxConnectionsPerAddress = 1'000;
  /// Calls with a large answer, such as an event's content, that one ticket, and one address, may have under
  /// way at once, until the answer is written; a further one is refused with `TooManyAttempts`.
  int maxLargeCallsPerTicket = 2;
  int maxLargeCallsPerAddress = 8;
  /// The game server of the special room, on the same port.
  GameServiceOptions game;
};

/// Serves calls over HTTP, and the realtime rooms and the game server over WebSockets on the same port.
class HttpFront {
 public:
  /// Listens at once, or throws `std::runtime_error`. The queue must outlive the front.
  HttpFront(CallQueue& queue, const FrontOptions& options);
  ~HttpFront();

  /// Such as "http://127.0.0.1:8750".
  std::string Url() const;

  /// Makes SIGTERM and SIGINT act as `Stop`.
  void StopOnSignals();

  /// Serves on this thread until stopped, and answers the calls already taken before it returns.
  void Run();

  /// Any thread may call it.
  void Stop();

 private:
  class Listener;
  std::unique_ptr<Listener> listener;
};

}  // namespace server
