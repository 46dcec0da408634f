#pragma once

#include "backend/documents/network_data.h"

/// Writes the hidden-object progress of the account's first `roomCount` rooms into their local keys.
void ImportHiddenObjectRooms(const Networking::NetworkData& account, int roomCount);

/// A room's progress as its local keys hold it, in the form that the backend keeps.
Networking::NetworkRequestData HiddenObjectRoomSave(int roomIndex);
