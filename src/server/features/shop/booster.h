#pragma once

#include <string>

#include "server/core/call.h"

namespace server {

/// Adds to the one expiry that all of a player's boosters share, and lists the item with that expiry.
Json ExtendBooster(Call& call, const std::string& itemId, Time duration);

}  // namespace server
