#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/server.h"

namespace server {

struct GameServiceOptions {
  /// The largest match; a ticket that asks for more is refused.
  int maxMatchPlayers = 8;
  /// How long a ticket that has enough company waits for more before its match is made. Zero makes it at
  /// once, which suits a server with one player.
  Time gatherMs = 2000;
  /// A match whose players have not all joined by then starts with those who have.
  Time joinDeadlineMs = 15000;
  /// Fixes session and match ids and the round data, for tests.
  std::optional<std::uint64_t> seed;
};

/// The realtime side of the game server: connected players, the matchmaker and the matches, with no
/// transport. One thread uses it at a time. The transport checks a client's session token before it
/// connects the client, and calls `Tick` by the time that it last returned.
class GameService {
 public:
  using ClientId = std::uint64_t;
  /// Takes the messages for one client. It must neither block nor call the service.
  using Sink = std::function<void(const std::string& message)>;

  GameService(GameServiceOptions options, std::function<Time()> clock);
  ~GameService();

  /// The client first hears "connected" with its presence.
  ClientId Connect(const std::string& userId, const std::string& username, Sink sink);

  /// Acts on one message. A message that is malformed, too long or not allowed is answered with an error and
  /// changes nothing.
  void Receive(ClientId client, std::string_view message);

  /// Takes the client's ticket out and its presence out of its matches. The sink is not called again.
  void Disconnect(ClientId client);

  /// Makes the matches and starts the rounds that are due; returns when it should next be called.
  std::optional<Time> Tick();

 private:
  class State;
  std::unique_ptr<State> state;
};

}  // namespace server
