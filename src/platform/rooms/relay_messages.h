#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/rooms/room_types.h"

namespace platform {

/// A message from the relay; docs/protocol.md says which fields each type fills. Reading never fails: what is
/// missing or malformed stays empty.
struct RelayMessage {
  static RelayMessage Read(std::string_view text);

  std::string type;
  std::string lobby;
  std::vector<RoomInfo> rooms;
  int you = 0, master = 0, sender = 0;
  std::vector<RoomPlayer> players;
  RoomPlayer player;
  RoomValues properties;
  /// Knows its sender by number only.
  RemoteCall call;
  std::string refusedRequest, error, errorMessage;
  /// The relay's clock as a client connects, in milliseconds since 1970; 0 when it did not say.
  double time = 0;
};

/// The messages to the relay.
namespace relay_request {

/// A player's number, or one of the protocol's words for several.
using Addressee = std::variant<int, std::string_view>;

std::string Plain(std::string_view type);
std::string SetPlayer(const std::string& nickname, const RoomValues& properties);
std::string JoinLobby(const std::string& lobby);
std::string JoinRoom(const std::string& room);
std::string CreateRoom(const RoomOptions& options);
std::string SetRoom(const RoomValues& properties);
std::string Call(Addressee to, std::string_view name, const std::vector<RoomValue>& arguments);

}  // namespace relay_request
}  // namespace platform
