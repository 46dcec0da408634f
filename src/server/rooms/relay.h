#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace server {

/// The realtime rooms: lobbies, rooms, properties and remote calls, with no transport and no bingo.
/// One thread uses it at a time. The transport checks a client's ticket before it connects the client.
class Relay {
 public:
  using ClientId = std::uint64_t;
  /// Takes the messages for one client. It must neither block nor call the relay.
  using Sink = std::function<void(const std::string& message)>;

  /// Milliseconds since 1970 in UTC, which the relay tells each client as it connects.
  using Clock = std::function<std::int64_t()>;

  /// The system's clock when empty.
  explicit Relay(Clock clock = {});
  ~Relay();

  ClientId Connect(Sink sink);

  /// Acts on one message. A message that is malformed or not allowed is answered and changes nothing.
  void Receive(ClientId client, std::string_view message);

  /// The client's sink is not called again. Does nothing for a client that is already gone.
  void Disconnect(ClientId client);

 private:
  class State;
  std::unique_ptr<State> state;
};

}  // namespace server
