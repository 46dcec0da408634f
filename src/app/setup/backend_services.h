#pragma once

#include <memory>
#include <string>

#include "platform/backend/fault.h"
#include "platform/backend/transport.h"

namespace app {

/// The way to the server at `serverUrl`. Without an address, it starts the embedded server on the game's data
/// folder and provides it as the service `server::Server`. Throws, with a message for the player, when it
/// cannot.
std::unique_ptr<platform::Transport> OpenTransport(const std::string& serverUrl);

/// Provides both backends, the two sign-ins and downloads.
void ProvideBackendServices(std::unique_ptr<platform::Transport> transport,
                            platform::FaultSource faults = {});

}  // namespace app
