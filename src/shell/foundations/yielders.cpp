#include "shell/foundations/yielders.h"

// A wait is a plain value that holds no scene object, so the cache may outlive a reload of the scenes.
std::unordered_map<float, engine::Wait>& Yielders::TimeInterval() {
  static std::unordered_map<float, engine::Wait> _timeInterval = [] {
    std::unordered_map<float, engine::Wait> cache;
    cache.reserve(kExpectedDurations);
    return cache;
  }();
  return _timeInterval;
}

const engine::Wait& Yielders::GetWaitForSeconds(float seconds) {
  return TimeInterval().try_emplace(seconds, seconds).first->second;
}
