#pragma once

#include "platform/attribution/attribution.h"

namespace platform {

class Analytics;

/// Notes its calls, without their secrets, among the local analytics. Every player counts as organic.
class LocalAttribution final : public Attribution {
 public:
  explicit LocalAttribution(Analytics& analytics) : analytics(analytics) {}

  void Start(AttributionSetup setup) override;
  void RequestTrackingAuthorization() override;
  void TrackRevenue(const RevenueEvent& event) override;
  void SetDeviceToken(const std::string& pushToken) override;

 private:
  Analytics& analytics;
  engine::Callback<> onEventSuccess;
};

}  // namespace platform
