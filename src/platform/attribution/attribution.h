#pragma once

#include <string>

#include "engine/scene/callback.h"

namespace platform {

/// How the attribution service is started. Never log `appToken` or `appSecret`.
struct AttributionSetup {
  std::string appToken;
  std::string appSecret;
  bool sandbox = false;
  /// Receives the name of the network that brought the player.
  engine::Callback<const std::string&> onAttributionChanged;
  engine::Callback<> onEventSuccess, onEventFailure, onSessionSuccess, onSessionFailure, onDeferredDeepLink;
};

/// A sale, reported under its product's event token.
struct RevenueEvent {
  std::string eventToken;
  double revenue = 0;
  std::string currency;
  std::string transactionId;
};

/// The service that tells which campaign a player came from, and what they were worth.
class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void Start(AttributionSetup setup) = 0;
  virtual void RequestTrackingAuthorization() = 0;
  virtual void TrackRevenue(const RevenueEvent& event) = 0;
  virtual void SetDeviceToken(const std::string& pushToken) = 0;
};

}  // namespace platform
