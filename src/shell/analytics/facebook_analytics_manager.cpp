/*
 * Sends app events through the analytics service, gated by whether the social network's client is
 * initialised. The first login starts that client; once it is up, the app is reported as active
 * and the callback sends the activation event. The other methods build a name and values and pass
 * them to Send.
 */
#include "shell/analytics/facebook_analytics_manager.h"

#include "engine/loading/registration.h"
#include "engine/system/services.h"
#include "platform/social/social_network.h"
#include "player/player_manager.h"

namespace {

const engine::Registration<FacebookAnalyticsManager> kRegistration("FacebookAnalyticsManager");

platform::SocialNetwork& Social() { return engine::Services::Get<platform::SocialNetwork>(); }

}  // namespace

void FacebookAnalyticsManager::Start() {
  PlayerManager::Instance->OnPlayerLogin.Subscribe(this, [this](const auto&, bool) { OnPlayerLogin(); });
}

void FacebookAnalyticsManager::OnPlayerLogin() {
  // A client that is already up is left alone, so a later login does not send the activation event
  // again.
  if (!Social().IsInitialized()) Initialize({this, &FacebookAnalyticsManager::InitializeCallback});
}

// With the client up, the callback runs before this returns; otherwise it runs once the client
// reports back. The lambda holds a copy because the parameter is gone by then.
void FacebookAnalyticsManager::Initialize(engine::Callback<> callback) {
  if (Social().IsInitialized()) return ActivatedApp(callback);
  Social().Initialize({this, [this, callback] { ActivatedApp(callback); }});
}

void FacebookAnalyticsManager::ActivatedApp(const engine::Callback<>& callback) {
  // Comes before the callback, so whatever the callback sends follows the activation.
  Social().ActivateApp();
  callback();
}

void FacebookAnalyticsManager::Send(const std::string& name, platform::AnalyticsValues values) {
  if (!Social().IsInitialized()) return;
  engine::Services::Get<platform::Analytics>().Send(platform::AnalyticsService::AppEvents,
                                                    {"event", name, std::move(values)});
}

void FacebookAnalyticsManager::OnLevelCompleted(int level) {
  // The level is in both the name and a parameter: level 7 gives "level_complete_7" with the value
  // 7.
  Send("level_complete_" + std::to_string(level), {{LevelParameter, level}});
}

void FacebookAnalyticsManager::OnPurchaseCompleted(const platform::StorePurchase& product) {
  Send("EVENT_NAME_PURCHASED", {{"valueToSum", product.Price()},
                                {NumberOfItemsParameter, 1},
                                {ContentIDParameter, product.productId},
                                {CurrencyParameter, product.isoCurrencyCode}});
}

void FacebookAnalyticsManager::OnEventStart(const std::string& eventName, int level) {
  Send(eventName + "_start", {{"userLevel", level}});
}

void FacebookAnalyticsManager::OnEventComplete(const std::string& eventName, int userLevel, int eventLevel) {
  Send(eventName + "_complete", {{"userLevel", userLevel}, {"eventLevel", eventLevel}});
}
