#pragma once

#include <functional>
#include <string>

#include "engine/scene/callback.h"

namespace platform {

/// The service through which a server can reach this device.
class PushMessaging {
 public:
  /// The outcome of the dependency check.
  struct Status {
    bool available = false;
    /// What is wrong when it is not available.
    std::string problem;
  };
  using Listener = engine::Callback<const std::string&>;

  virtual ~PushMessaging() = default;

  /// Unlike other answers, this one may come on any thread.
  virtual void CheckAndFixDependencies(std::function<void(const Status&)> done) = 0;
  /// The listeners are called on the main thread, until their owner is gone. Never log the token.
  virtual void Listen(Listener onToken, Listener onMessage) = 0;
};

}  // namespace platform
