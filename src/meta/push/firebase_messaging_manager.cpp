/*
 * Waits for Firebase to report ready, then listens for the push token, keeps the newest one in
 * memory and hands it to attribution. Login code reads it through FirebaseToken.
 */
#include "meta/push/firebase_messaging_manager.h"

#include "engine/loading/registration.h"
#include "engine/system/services.h"
#include "platform/attribution/attribution.h"
#include "platform/push/push_messaging.h"
#include "shell/analytics/firebase_initializer.h"

const engine::Registration<FirebaseMessagingManager> kRegistration("FirebaseMessagingManager");

void FirebaseMessagingManager::Start() {
  const auto listen = [this](bool ready) {
    // When Firebase is not ready nothing listens, so no token arrives.
    if (!ready) return;
    engine::Services::Get<platform::PushMessaging>().Listen(
        {this, &FirebaseMessagingManager::OnTokenReceived},
        {this, &FirebaseMessagingManager::OnMessageReceived});
  };
  FirebaseInitializer::Init({this, listen});
}

void FirebaseMessagingManager::OnTokenReceived(const std::string& newToken) {
  token = newToken;
  engine::Services::Get<platform::Attribution>().SetDeviceToken(token);
}
