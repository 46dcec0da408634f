#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Where a server takes the rooms' WebSocket.
struct RelayAddress {
  /// None unless the server's address is an http or https one. `path` is that of the WebSocket on the server.
  /// Throws when the network library cannot be used.
  static std::optional<RelayAddress> Of(const std::string& serverUrl, std::string_view path);
  static std::optional<RelayAddress> Of(const std::string& serverUrl);

  /// The value of the "Host" header.
  std::string Authority() const;

  bool secure = false;
  /// A name or an IP address, without brackets.
  std::string host;
  std::string port;
  std::string path;
};

}  // namespace platform
