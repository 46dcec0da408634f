/*
 * Keeps each lifetime total in memory, in the local preferences and on the backend, with one table
 * linking the three. Record updates memory first, then writes the same sum to the preferences and
 * the upload queue. Import goes the other way, writing the preferences and then reloading memory
 * from them.
 */
#include "player/totals/player_totals.h"

#include <algorithm>

#include "backend/documents/network_data.h"
#include "backend/tracked_manager.h"
#include "engine/system/prefs.h"
#include "player/player_prefs_keys.h"
#include "player/saturated_sum.h"

namespace {

namespace keys = PlayerPrefsKeys;
using engine::Prefs;

struct TotalNames {
  PlayerTotals::Total total;
  const char* localKey;
  const char* uploadKey;
};

// Loading, importing and recording all depend on this table, so a new field in PlayerTrackedData
// needs a row here.
constexpr TotalNames kTotals[] = {
    {&PlayerTrackedData::TotalRoundsPlayed, keys::PlayerTotalRoundsPlayed, "totalRoundsPlayed"},
    {&PlayerTrackedData::TotalCards, keys::PlayerTotalCards, "totalCards"},
    {&PlayerTrackedData::TotalBingos, keys::PlayerTotalBingos, "totalBingos"},
    {&PlayerTrackedData::TotalHOGObjects, keys::PlayerTotalHOGObjects, "totalHOGObjects"},
    {&PlayerTrackedData::TotalCoinsSpent, keys::PlayerTotalCoinsSpent, "totalCoinsSpent"},
    {&PlayerTrackedData::TotalFlowersSpent, keys::PlayerTotalFlowersSpent, "totalFlowersSpent"},
    {&PlayerTrackedData::TotalCoinsReceived, keys::PlayerTotalCoinsReceived, "totalCoinsReceived"},
    {&PlayerTrackedData::TotalFlowersReceived, keys::PlayerTotalFlowersReceived, "totalFlowersReceived"},
    {&PlayerTrackedData::TotalPowerupsUsed, keys::PlayerTotalPowerupsUsed, "totalPowerupsUsed"},
    {&PlayerTrackedData::TotalMissionsCompleted, keys::PlayerTotalMissionsCompleted,
     "totalMissionsCompleted"},
};

}  // namespace

void PlayerTotals::Record(Total total, int amount) {
  // The result is dereferenced without a check, so `total` must have a row in the table.
  const TotalNames& names = *std::ranges::find(kTotals, total, &TotalNames::total);
  // The sum stops at the limits of int: 2147483647 plus 5 stays 2147483647. The upload carries
  // this new total, not the amount added.
  const int sum = trackedData.*total = SaturatedSum(trackedData.*total, amount);
  Prefs::SetInt(names.localKey, sum);
  TrackedManager::Instance->Add(names.uploadKey, sum);
}

void PlayerTotals::Import(const Networking::NetworkData& totals) {
  for (const TotalNames& names : kTotals)
    Prefs::SetInt(names.localKey, totals.GetInt(names.uploadKey).value_or(0));
  LoadPlayerTrackedData();
}

void PlayerTotals::LoadPlayerTrackedData() {
  for (const TotalNames& names : kTotals) trackedData.*names.total = Prefs::GetInt(names.localKey);
}
