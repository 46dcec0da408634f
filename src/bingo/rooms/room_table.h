#pragma once

#include <vector>

#include "backend/documents/network_data.h"
#include "bingo/rooms/room_properties.h"

/// The rooms that ship with the game.
struct BuiltInRooms {
  static BuiltInRooms Load();

  std::vector<RoomProperties> ordinary, special;
  RoomProperties tutorial;
};

/// Overwrites each room's tuning with the server's record of the same index; a missing key changes nothing.
/// Without `allowMultiplayer` every room is played offline.
void ApplyRoomTable(std::vector<RoomProperties>& rooms, const std::vector<Networking::NetworkData>& records,
                    bool allowMultiplayer);
