#pragma once

#include "engine/sequence/sequence.h"

/// Waits for ticking countdowns. A wait is a plain value, so asking for one allocates nothing.
class Yielders {
 public:
  static engine::Wait GetWaitForSeconds(float seconds) { return engine::Wait(seconds); }
};
