/*
 * Builds named events for the events-analytics service and sends them once the dependency check
 * has passed. The check is run elsewhere, through FirebaseInitializer, and its flag is read afresh
 * for each event. A login switches collection on and sets the user id.
 */
#include "shell/analytics/firebase_manager.h"

#include <algorithm>

#include "engine/loading/registration.h"
#include "engine/system/services.h"
#include "player/player_manager.h"
#include "shell/analytics/firebase_initializer.h"
#include "shell/analytics/player_facts.h"

namespace {

const engine::Registration<FirebaseManager> kRegistration("FirebaseManager");
constexpr auto kService = platform::AnalyticsService::Events;

platform::Analytics& Analytics() { return engine::Services::Get<platform::Analytics>(); }
bool IsReady() { return FirebaseInitializer::Initialized.load(std::memory_order_acquire); }

}  // namespace

void FirebaseManager::Start() {
  PlayerManager::Instance->OnPlayerLogin.Subscribe(this, [this](const auto&, bool) { OnPlayerLogin(); });
}

void FirebaseManager::OnPlayerLogin() {
  // The check must have passed before the login for that login to set these; nothing here retries
  // when the flag changes later.
  if (!IsReady()) return;
  Analytics().Set(kService, "collection", "on");
  Analytics().Set(kService, "userId", PlayerFacts::Current().userId);
}

void FirebaseManager::Send(const std::string& name, platform::AnalyticsValues values) {
  if (IsReady()) Analytics().Send(kService, {"event", name, std::move(values)});
}

void FirebaseManager::CustomLogEventWithParameter(const std::string& eventName,
                                                  const std::string& paramaterName, int index) {
  // The number is sent as text, unlike the levels in OnEventStart and OnEventComplete, which are
  // passed as integers.
  Send(eventName, {{paramaterName, std::to_string(index)}});
}

void FirebaseManager::LogEvent(const std::string& key) {
  // The match is exact, case included: "levelUp" is sent, "LevelUp" is silently ignored.
  if (std::ranges::find(events, key) != events.end()) Send(key);
}

void FirebaseManager::RealPurchase(const std::string& productId) {
  Send("real_purchase", {{"product", productId}, {"level", std::to_string(PlayerFacts::Current().level)}});
}

// Rooms are counted from zero by the caller and from one in the event: room 0 is sent as "room_1".
// The player's level is read at the time of the call.
void FirebaseManager::CompleteHOG(int room) {
  Send("hog_room_completed", {{"room", "room_" + std::to_string(room + 1)},
                              {"player_level", std::to_string(PlayerFacts::Current().level)}});
}

void FirebaseManager::QuestComplete(const std::string& questID, const std::string& questType) {
  Send("quest_completed", {{"quest_id", questID}, {"quest_type", questType}});
}

void FirebaseManager::OnEventStart(const std::string& eventName, int level) {
  Send(eventName + "_start", {{"userLevel", level}});
}

void FirebaseManager::OnEventComplete(const std::string& eventName, int userLevel, int eventLevel) {
  Send(eventName + "_complete", {{"userLevel", userLevel}, {"eventLevel", eventLevel}});
}
