#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The game server of the special room: its HTTP calls, which go to /api/NAME like the backend's, and the
/// messages of its WebSocket. docs/protocol.md gives their fields.
namespace protocol::gameserver {

/// Where a server takes the WebSocket.
inline constexpr std::string_view kPath = "/game";

/// The longest message that a client may send on the socket.
inline constexpr std::size_t kMaxMessageBytes = 4 * 1024;
/// A longer message ends the connection; a shorter one above `kMaxMessageBytes` is refused.
inline constexpr std::size_t kMaxFrameBytes = 2 * kMaxMessageBytes;
/// How much may wait for one client before it is dropped.
inline constexpr std::size_t kMaxBacklogBytes = 256 * 1024;

/// A session token lives a week: longer than any play session.
inline constexpr std::int64_t kTokenLifetimeSeconds = 7 * 24 * 60 * 60;

// HTTP calls.
inline constexpr std::string_view kAuthenticate = "GameServerAuthenticate";
inline constexpr std::string_view kGetAccount = "GameServerGetAccount";
inline constexpr std::string_view kGetUsers = "GameServerGetUsers";
inline constexpr std::string_view kUpdateAccount = "GameServerUpdateAccount";
inline constexpr std::string_view kCheckToken = "GameServerCheckToken";

// From a client. Each carries a number "cid" that its answer repeats.
inline constexpr std::string_view kMatchmakerAdd = "matchmakerAdd";
inline constexpr std::string_view kMatchmakerRemove = "matchmakerRemove";
inline constexpr std::string_view kMatchJoin = "matchJoin";
inline constexpr std::string_view kMatchLeave = "matchLeave";
inline constexpr std::string_view kMatchSend = "matchSend";

// From the server.
inline constexpr std::string_view kConnected = "connected";
inline constexpr std::string_view kTicket = "ticket";
inline constexpr std::string_view kDone = "done";
inline constexpr std::string_view kMatch = "match";
inline constexpr std::string_view kError = "error";
inline constexpr std::string_view kMatched = "matched";
inline constexpr std::string_view kMatchPresence = "matchPresence";
inline constexpr std::string_view kMatchData = "matchData";

/// The opcode of the round data, which only the server sends.
inline constexpr std::int64_t kRoundDataOpCode = 0;

/// What a token tells its holder. The token is these, readable, and a secret that only the server can check.
struct TokenClaims {
  std::string userId;
  std::string username;
  /// Seconds since 1970-01-01 UTC.
  std::int64_t expiresAt = 0;
};

std::string MakeToken(const TokenClaims& claims, std::string_view secret);
/// None when the text is not a token.
std::optional<TokenClaims> ReadToken(std::string_view token);

}  // namespace protocol::gameserver
