/*
 * Connects the scene's static round counter to the events that change it: a completed round adds
 * one, a reset returns it to zero, and the countdown event only clamps the tool count at zero.
 */
#include "events/clicker/event_user_items.h"

#include "engine/loading/registration.h"
#include "events/clicker/clicker_game_manager.h"

namespace {
const engine::Registration<EventUserItems> kRegistration("EventUserItems");
}  // namespace

void EventUserItems::Start() {
  UserToolsCountDownEvent.Subscribe(this, [] { ToolsCountDown(); });
  RoundResetEvent.Subscribe(this, [] { RoundReset(); });
  if (ClickerGameManager::Instance)
    ClickerGameManager::Instance->RoundCompleted.Subscribe(this, [] { RoundUp(); });
}

void EventUserItems::OnDestroy() {
  // These events are static and outlive the component, so its subscriptions must end here.
  UserToolsCountDownEvent.Unsubscribe(this);
  RoundResetEvent.Unsubscribe(this);
  if (ClickerGameManager::Instance) ClickerGameManager::Instance->RoundCompleted.Unsubscribe(this);
}
