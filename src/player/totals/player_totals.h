#pragma once

#include "player/totals/player_tracked_data.h"

namespace Networking {
class NetworkData;
}

/// Keeps the lifetime totals, in the local preferences and on the backend.
class PlayerTotals {
 public:
  using Total = int PlayerTrackedData::*;

  PlayerTotals() { LoadPlayerTrackedData(); }

  const PlayerTrackedData& Totals() const { return trackedData; }
  /// Adds to one total and queues the new total for upload.
  void Record(Total total, int amount);
  /// Replaces every total with the backend's; a missing one is 0.
  void Import(const Networking::NetworkData& totals);

 private:
  void LoadPlayerTrackedData();

  PlayerTrackedData trackedData;
};
