/*
 * Stands in for an attribution service by writing its calls to the analytics and posting made-up
 * successes to the main queue. Start must come before TrackRevenue, which reports through the
 * callback stored there.
 */
#include "platform/attribution/local_attribution.h"

#include "engine/system/main_queue.h"
#include "platform/analytics/analytics.h"

namespace platform {

constexpr auto kService = AnalyticsService::Attribution;

void LocalAttribution::Start(AttributionSetup setup) {
  analytics.Set(kService, "environment", setup.sandbox ? "sandbox" : "production");
  onEventSuccess = setup.onEventSuccess;
  // Posted with its own copy of the setup, because the callbacks run after Start has returned.
  engine::MainQueue::Post([setup] {
    setup.onSessionSuccess();
    setup.onAttributionChanged("Organic");
  });
}

void LocalAttribution::RequestTrackingAuthorization() {
  analytics.Send(kService, {"event", "trackingAuthorizationRequested"});
}

void LocalAttribution::TrackRevenue(const RevenueEvent& event) {
  analytics.Send(
      kService,
      {"revenue",
       event.eventToken,
       {{"revenue", event.revenue}, {"currency", event.currency}, {"transactionId", event.transactionId}}});
  engine::MainQueue::Post(onEventSuccess);
}

// Records that a token arrived, but not the token.
void LocalAttribution::SetDeviceToken(const std::string& /*pushToken*/) {
  analytics.Send(kService, {"event", "deviceTokenSet"});
}

}  // namespace platform
