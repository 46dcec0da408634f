#pragma once

#include <atomic>

#include "engine/scene/callback.h"

/// Checks that the push and events-analytics services can run on this device.
class FirebaseInitializer {
 public:
  /// True once the check has passed. It may be written on any thread, and is never reset.
  static inline std::atomic<bool> Initialized = false;

  /// Starts the check. The callback runs on the main thread, and only if its owner still lives.
  static void Init(engine::Callback<bool> callback = {});
};
