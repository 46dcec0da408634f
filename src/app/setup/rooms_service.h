#pragma once

#include <string>

namespace app {

/// Provides the realtime rooms of the server at that address, or of the embedded one. The backend comes
/// first.
void ProvideRealtimeRooms(const std::string& serverUrl);

}  // namespace app
