#pragma once

#include <string>

#include "server/core/call.h"

namespace server {

/// Adds to the player's collection of power-ups.
void GrantPowerups(Call& call, const std::string& id, int amount);

}  // namespace server
