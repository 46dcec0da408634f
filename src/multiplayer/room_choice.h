#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/rooms/room_types.h"

/// The first listed room that is open and leaves enough of its warm-up to choose cards.
std::optional<std::string> ChooseRoom(const std::vector<platform::RoomInfo>& listed);

/// A new room that looks as if `progress` of its warm-up had passed, and as many of its opponents had come.
platform::RoomOptions NewRoomOptions(float progress, float warmUpSeconds, int opponents);
