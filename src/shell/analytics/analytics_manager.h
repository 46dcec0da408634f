#pragma once

#include <string>

#include "shell/analytics/quorin_analytics_manager.h"

/// What remains of the facade that `AnalyticsTracker` replaced.
class AnalyticsManager {
 public:
  /// No present service takes player properties.
  static void SetPlayerProperty(const std::string& /*propertyName*/, const std::string& /*propertyValue*/) {}
  /// As the tracker's operation, but for the game-analytics service alone.
  static void SpendVirtualCurrency(const std::string& currencyName, int value, const std::string& reason,
                                   QuorinAnalyticsManager::reasons quorinReason, int room,
                                   GA_ResourceEventItemType GA_ItemType, const std::string& itemID);
};
