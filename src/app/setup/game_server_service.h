#pragma once

#include <string>

namespace app {

/// Provides the client of the special room's game server at that address, or of the embedded one. The
/// backend comes first.
void ProvideGameServer(const std::string& serverUrl);

}  // namespace app
