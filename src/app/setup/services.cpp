/*
 * Chooses and registers the implementations of a run's outside services. Sound, reporting, store,
 * notifications and the URL opener come first, then the backend, then the realtime rooms and the
 * game server. The last three must keep their order: without an address, the backend step
 * registers the embedded server that the two later steps look up. As services end newest first,
 * the rooms and the game server also end before the backend that gives them tickets.
 */
#include "app/setup/services.h"

#include "app/setup/backend_services.h"
#include "app/setup/game_server_service.h"
#include "app/setup/rooms_service.h"
#include "engine/audio/mixer.h"
#include "engine/system/application.h"
#include "engine/system/config.h"
#include "engine/system/services.h"
#include "engine/system/time.h"
#include "platform/analytics/local_analytics.h"
#include "platform/attribution/local_attribution.h"
#include "platform/notifications/desktop_notifications.h"
#include "platform/push/local_push_messaging.h"
#include "platform/store/sandbox_store.h"
#include "platform/url/url_opener.h"
#include "platform/videos/placeholder_videos.h"

namespace app {
namespace {

/// The services that would report to others on a phone, and here share one local file.
void ProvideReportingServices() {
  using engine::Services;
  // The three services below take a reference to this one, so it is registered first and ends
  // after them.
  auto& analytics = Services::Provide<platform::Analytics>(std::make_shared<platform::LocalAnalytics>());
  Services::Provide<platform::Attribution>(std::make_shared<platform::LocalAttribution>(analytics));
  Services::Provide<platform::PushMessaging>(std::make_shared<platform::LocalPushMessaging>(analytics));
  Services::Provide<platform::RewardedVideos>(std::make_shared<platform::PlaceholderVideos>(analytics));
}

/// A game without a window starts no browser.
void ProvideUrlOpener(bool headless) {
  // In a headless run the || stops at its first operand: OpenUrl is not called, and the caller is
  // told that the page opened.
  engine::Services::Provide(std::make_shared<platform::UrlOpener>(
      [headless](const std::string& url) { return headless || engine::Application::OpenUrl(url); }));
}

void ProvideStore() {
  const platform::ReceiptSigner signer = {.packageName = engine::Config::Text("/store/packageName"),
                                          .signingKey = engine::Config::Text("/store/sandboxSigningKey")};
  engine::Services::Provide<platform::Store>(std::make_shared<platform::SandboxStore>(signer));
}

}  // namespace

void ProvideServices(const GameOptions& options) {
  engine::Services::Provide(std::make_shared<engine::Mixer>(/*withDevice=*/!options.headless));
  ProvideReportingServices();
  ProvideStore();
  engine::Services::Provide<platform::LocalNotifications>(std::make_shared<platform::DesktopNotifications>(
      "notifications.json", [] { return engine::Time::UnixSeconds(); }));
  ProvideUrlOpener(options.headless);
  // OpenTransport runs before anything in ProvideBackendServices. If it throws, no service of that
  // step is registered, and the Game constructor records the failure.
  ProvideBackendServices(OpenTransport(options.serverUrl), options.faults);
  ProvideRealtimeRooms(options.serverUrl);
  ProvideGameServer(options.serverUrl);
}

void ProvideToolServices(const GameOptions& options) {
  engine::Services::Provide(std::make_shared<engine::Mixer>(/*withDevice=*/!options.headless));
}

}  // namespace app
