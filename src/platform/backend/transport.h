#pragma once

#include "protocol/call.h"

namespace platform {

/// The way to a server, inside the process or across the network.
class Transport {
 public:
  virtual ~Transport() = default;

  /// Blocks until the call is answered. Never throws: no answer is `protocol::Error::Unreachable`.
  virtual protocol::Answer Exchange(const protocol::Request& request) = 0;
};

}  // namespace platform
