/*
 * Sets up attribution at start and passes the network it reports on to the backend. `Start` first
 * subscribes the analytics to ad impressions, then starts the service with its callbacks, and asks
 * for tracking authorization last. Only the attribution change has an effect beyond the log.
 */
#include "player/account/attribution_source.h"

#include "backend/network_manager.h"
#include "engine/system/config.h"
#include "engine/system/log.h"
#include "engine/system/services.h"
#include "platform/analytics/analytics.h"
#include "platform/attribution/attribution.h"
#include "player/answer_logs.h"
#include "player/player_manager.h"

using Networking::NetworkManager;

void AttributionSource::Start() {
  engine::Services::Get<platform::Analytics>().Set(platform::AnalyticsService::Game, "adImpressions",
                                                   "subscribed");
  // Makes a callback that does nothing but log the given line. It captures the bare pointer, so
  // `name` must outlive the service's use of it; the string literals passed below live as long as
  // the program.
  const auto logging = [this](const char* name) {
    return engine::Callback<>(this, [name] { engine::Log::Info(name); });
  };
  auto& attribution = engine::Services::Get<platform::Attribution>();
  attribution.Start({.appToken = engine::Config::Text("/attribution/appToken"),
                     .appSecret = engine::Config::Text("/attribution/appSecret"),
                     .sandbox = NetworkManager::Instance->GetSettings().PreviewBuild(),
                     .onAttributionChanged = {this, &AttributionSource::OnAttributionChanged},
                     .onEventSuccess = logging("Attribution: event tracked"),
                     .onEventFailure = logging("Attribution: event not tracked"),
                     .onSessionSuccess = logging("Attribution: session tracked"),
                     .onSessionFailure = logging("Attribution: session not tracked"),
                     .onDeferredDeepLink = logging("Attribution: deferred deep link")});
  attribution.RequestTrackingAuthorization();
}

void AttributionSource::OnAttributionChanged(const std::string& network) {
  // The order of the two tests matters. Before login the first one returns at once and the flag
  // stays false, so a change reported after login can still be saved. The first change after login
  // finds false, sets true and is saved; later ones find true and stop here. The flag is set when
  // the save is sent, not when it is answered.
  if (!PlayerManager::Instance->IsLoggedIn() || std::exchange(savedUserSourtce, true)) return;
  NetworkManager::Instance->SavePlayerSource("Attribution." + network,
                                             LogAnswer(this, "Failed to save player source."));
}
