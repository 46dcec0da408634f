/*
 * Screens a spend and sends it to the game-analytics service alone, borrowing
 * `AnalyticsTracker::ServiceCurrency` so that both routes name currencies alike.
 */
#include "shell/analytics/analytics_manager.h"

#include "shell/analytics/analytics_tracker.h"
#include "shell/analytics/game_analytics_manager.h"

void AnalyticsManager::SpendVirtualCurrency(const std::string& currencyName, int value,
                                            const std::string& /*reason*/,
                                            QuorinAnalyticsManager::reasons quorinReason, int /*room*/,
                                            GA_ResourceEventItemType GA_ItemType, const std::string& itemID) {
  // Unlike the tracker, this takes the item type ready-made, so `none` is tested on it directly
  // and not on a place.
  if (value <= 0 || quorinReason == QuorinAnalyticsManager::reasons::none ||
      GA_ItemType == GA_ResourceEventItemType::none)
    return;
  GameAnalyticsManager::Instance->RecordGA_ResourceEventSink(AnalyticsTracker::ServiceCurrency(currencyName),
                                                             value, GA_ItemType, itemID);
}
