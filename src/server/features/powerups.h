#pragma once

#include <string>

#include "server/core/call.h"

namespace server {

/// Adds to the player's collection of power-ups.
void GrantPowerups(Call& call, const std::string& id, int amount);

/// Gives a new or reset account the power-ups that the settings name for it.
void GrantStartingPowerups(Call& call);

}  // namespace server
