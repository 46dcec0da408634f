#pragma once

#include "server/core/settings.h"

namespace server {

/// A mission whose "periodDays" is set runs again every that many days from 1970: its id gains the number of
/// the period and its end date is the period's end, so that a mission never stays over for good.
void RollMission(Time now, Json& settings);

}  // namespace server
