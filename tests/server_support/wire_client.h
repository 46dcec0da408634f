#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "protocol/call.h"

namespace server_support {

/// A blocking loopback client for HTTP and the WebSocket. It shares no code with the server or the game,
/// and can misbehave in ways that they cannot.
class WireClient {
 public:
  /// A `receiveBufferBytes` above 0 shrinks the socket's buffer, to play a slow reader. A `from` address,
  /// such as "127.0.0.2", plays another machine on the loopback.
  explicit WireClient(const std::string& url, int receiveBufferBytes = 0, const std::string& from = {});
  WireClient(const WireClient&) = delete;
  WireClient& operator=(const WireClient&) = delete;
  ~WireClient();

  protocol::Answer Call(const protocol::Request& request);
  void SendCall(const protocol::Request& request);
  protocol::Answer ReceiveAnswer();

  /// Asks for the rooms' WebSocket; after a good answer only messages may follow.
  protocol::Answer OpenRooms(const std::string& ticket);
  /// The same for the WebSocket at `path`.
  protocol::Answer OpenSocket(std::string_view path, const std::string& bearer);
  void SendMessage(std::string_view text);
  /// The next message, with pings answered on the way; nothing once the connection has ended.
  std::optional<std::string> ReceiveMessage();

  void SendBytes(std::string_view bytes) const;

 private:
  bool ReadMore();
  std::optional<std::string> Take(std::size_t bytes);
  protocol::HttpAnswer ReceiveHttp();
  void SendFrame(int opcode, std::string_view payload);

  int socket;
  std::string input;
};

}  // namespace server_support
