#pragma once

#include <functional>
#include <string>

namespace platform {

/// Trouble made on purpose for one call, so that tests can play a bad network.
struct Fault {
  enum class Kind {
    None,
    /// The call never reaches the server.
    LoseCall,
    /// The server applies the call, and the game hears nothing of it.
    LoseAnswer,
  };

  Kind kind = Kind::None;
  /// Holds the answer back, and with it all later ones, for this many seconds of game time.
  float delay = 0;
};

/// Picks the fault of each call, on the main thread, as the call is made.
using FaultSource = std::function<Fault(const std::string& call)>;

}  // namespace platform
