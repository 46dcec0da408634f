#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/core/call.h"

namespace server {

/// Puts an item into the player's inventory, which holds each once, and describes it for an answer.
Json GrantItem(Call& call, std::string_view catalog, std::string_view itemId);

/// The ids of the player's items from one catalogue, oldest first.
std::vector<std::string> OwnedItems(const Call& call, std::string_view catalog);

}  // namespace server
