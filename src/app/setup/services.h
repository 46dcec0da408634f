#pragma once

#include "app/setup/game.h"

namespace app {

/// Picks the implementation of every outside service.
void ProvideServices(const GameOptions& options);
/// Only sound: for a tool that plays without a backend.
void ProvideToolServices(const GameOptions& options);

}  // namespace app
