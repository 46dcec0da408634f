#pragma once

#include <string>

#include "backend/network.h"

/// The callback of a save that nobody waits for: it logs `failure` and the backend's message, or `success` if
/// given.
Networking::ResponseCallback LogAnswer(engine::Owner owner, std::string failure, std::string success = {});
