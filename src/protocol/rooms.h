#pragma once

#include <cstddef>
#include <string_view>

/// The messages of the realtime rooms. Each is a JSON object whose "type" is one of these names;
/// docs/protocol.md gives their fields.
namespace protocol::rooms {

/// Where a server takes the WebSocket.
inline constexpr std::string_view kPath = "/rooms";

/// The longest message that a client may send.
inline constexpr std::size_t kMaxMessageBytes = 8 * 1024;
/// How much may wait for one client before it is dropped; no message of the server is longer.
inline constexpr std::size_t kMaxBacklogBytes = 1024 * 1024;

// From a client.
inline constexpr std::string_view kSetPlayer = "setPlayer";
inline constexpr std::string_view kJoinLobby = "joinLobby";
inline constexpr std::string_view kCreateRoom = "createRoom";
inline constexpr std::string_view kJoinRoom = "joinRoom";
inline constexpr std::string_view kJoinRandomRoom = "joinRandomRoom";
inline constexpr std::string_view kLeaveRoom = "leaveRoom";
inline constexpr std::string_view kCloseRoom = "closeRoom";
inline constexpr std::string_view kSetRoom = "setRoom";
inline constexpr std::string_view kCall = "call";

// From the server.
inline constexpr std::string_view kConnected = "connected";
inline constexpr std::string_view kLobbyJoined = "lobbyJoined";
inline constexpr std::string_view kRoomList = "roomList";
inline constexpr std::string_view kRoomCreated = "roomCreated";
inline constexpr std::string_view kRoomJoined = "roomJoined";
inline constexpr std::string_view kRoomLeft = "roomLeft";
inline constexpr std::string_view kRoomChanged = "roomChanged";
inline constexpr std::string_view kPlayerEntered = "playerEntered";
inline constexpr std::string_view kPlayerLeft = "playerLeft";
inline constexpr std::string_view kPlayerChanged = "playerChanged";
inline constexpr std::string_view kMasterChanged = "masterChanged";
inline constexpr std::string_view kCalled = "called";
inline constexpr std::string_view kRefused = "refused";

// Whom a call is for, when not one player by number.
inline constexpr std::string_view kToMaster = "master";
inline constexpr std::string_view kToOthers = "others";
inline constexpr std::string_view kToAll = "all";

}  // namespace protocol::rooms
