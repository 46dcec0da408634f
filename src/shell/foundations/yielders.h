#pragma once

#include <unordered_map>

#include "engine/sequence/sequence.h"

/// Waits for ticking countdowns: one wait a duration, made on first use and kept for the whole run, so that a
/// countdown makes no new wait a tick.
class Yielders {
 public:
  static const engine::Wait& GetWaitForSeconds(float seconds);

 private:
  static constexpr size_t kExpectedDurations = 100;

  static std::unordered_map<float, engine::Wait>& TimeInterval();
};
