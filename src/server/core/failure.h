#pragma once

#include <stdexcept>
#include <string>

#include "protocol/call.h"

namespace server {

/// Thrown by a server function to refuse its call; whatever the call has changed is rolled back.
/// Clients log the message, so it never repeats a value of the request.
class Failure : public std::runtime_error {
 public:
  Failure(protocol::Error error, const std::string& message) : std::runtime_error(message), error(error) {}

  protocol::Error error;
};

}  // namespace server
