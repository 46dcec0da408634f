#pragma once

#include <string>

namespace platform {

/// A new unguessable identifier for this install. It is a credential, so the game's seed has no say in it.
std::string NewDeviceIdentifier();

}  // namespace platform
