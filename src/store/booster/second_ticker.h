#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/system/time.h"

/// Counts the seconds of a countdown: those of the frames, and those spent in the background.
class SecondTicker {
 public:
  /// Call once a frame; true when another second has passed.
  bool Advance() {
    sinceTick += engine::Time::Delta();
    if (sinceTick < 1) return false;
    sinceTick -= 1;
    return true;
  }

  /// Call at every change of focus; on its return, gives the whole seconds away.
  int SecondsAway(bool focused) {
    const auto now = static_cast<std::int64_t>(engine::Time::UnixSeconds());
    const std::int64_t left = std::exchange(pauseTime, focused ? 0 : now);
    return focused && left > 0 ? static_cast<int>(std::max<std::int64_t>(now - left, 0)) : 0;
  }

 private:
  float sinceTick = 0;
  std::int64_t pauseTime = 0;
};
