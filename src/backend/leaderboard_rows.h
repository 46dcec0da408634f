#pragma once

#include <vector>

#include "backend/results.h"

namespace Networking {

/// The rows under "leaderboards" of a friends' leaderboard, which both backends answer alike.
std::vector<NetworkLeaderboard> ReadLeaderboardRows(const NetworkData& answer);

}  // namespace Networking
