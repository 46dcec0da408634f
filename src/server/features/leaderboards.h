#pragma once

#include "server/core/call.h"

namespace server {

/// Sends the prizes of the days that have ended since the player last asked to the player's inbox, once a
/// day, and lists them as [{day, rank, coins, flowers}].
Json DeliverDailyPrizes(Call& call);

}  // namespace server
