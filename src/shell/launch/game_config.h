#pragma once

#include "bingo/rooms/game_helpers.h"

/// The one record of the timed helper switches.
struct GameConfig {
  static inline const GameHelpers Helpers;
};
