/*
 * Sends the push token to the backend when a player logs in. The login handler takes the token
 * from FirebaseMessagingManager and passes it to Register, whose answer decides whether a later
 * login tries again.
 */
#include "meta/push/notification_manager.h"

#include "backend/network_manager.h"
#include "engine/loading/registration.h"
#include "engine/system/log.h"
#include "engine/system/services.h"
#include "meta/push/firebase_messaging_manager.h"
#include "platform/analytics/analytics.h"
#include "player/player_manager.h"
#include "shell/analytics/firebase_initializer.h"
#include "shell/foundations/debugger.h"

const engine::Registration<NotificationManager> kRegistration("NotificationManager");

void NotificationManager::Start() {
  PlayerManager::Instance->OnPlayerLogin.Subscribe(this, [this](const auto&, bool) { OnPlayerLogin(); });
}

void NotificationManager::OnPlayerLogin() {
  // Firebase may still be starting at login. Nothing is sent then, and the next login tries again.
  if (notificationTokenSent || !FirebaseInitializer::Initialized.load(std::memory_order_acquire)) return;
  Register(FirebaseMessagingManager::Instance->FirebaseToken());
}

// Does not look at `notificationTokenSent`, so a direct call sends the token even after an earlier
// success.
void NotificationManager::Register(const std::string& token) {
  if (token.empty()) return;
  const auto onAnswer = [this](const Networking::INetworkResponse& response) {
    engine::Log::Info("-----------RegisterPushNotification----------- : ");
    if (response.HasErrors) return Quorin::Debugger::Error(response.ErrorMessage());
    engine::Log::Info("The push token is registered.");
    // Set only after an answer without errors; a failed request leaves the flag down, so the next
    // login retries.
    notificationTokenSent = true;
    engine::Services::Get<platform::Analytics>().Set(platform::AnalyticsService::Behaviour,
                                                     "pushNotifications", "started");
  };
  Networking::NetworkManager::Instance->RegisterPushNotification(token, {this, onAnswer});
}
