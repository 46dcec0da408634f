/*
 * Counts the running booster down once a second and writes the time to its texts. The same tick
 * moves ShopBoosterManager's server clock, whether or not a booster runs. At 0 it raises
 * OnBoosterNotAvailable, and time spent in the background comes off in one step.
 */
#include "store/booster/auto_hint_timer.h"

#include <fmt/core.h>

#include "engine/loading/registration.h"
#include "engine/system/application.h"
#include "engine/system/time_units.h"
#include "store/booster/shop_booster_manager.h"
#include "store/purchases/conf.h"

namespace {

const engine::Registration<AutoHintTimer> kRegistration("AutoHintTimer");

}  // namespace

std::string AutoHintTimer::GetTimeCount(int times) {
  using engine::kDay, engine::kHour;
  if (times <= 0) return "00:00";
  // From a day up, minutes are dropped: 90000 seconds leave 3600 after one day, which gives "1d
  // 1h".
  return times >= kDay ? fmt::format("{}d {}h", times / kDay, times % kDay / kHour) : Conf::GetTime(times);
}

void AutoHintTimer::Awake() {
  Instance = this;
  ShopBoosterManager::Instance->OnBoosterIsAvailable.Subscribe(this, &AutoHintTimer::TimeIsReady);
  engine::Application::OnFocus.Subscribe(this, &AutoHintTimer::OnFocus);
}

void AutoHintTimer::AddTime(int time) {
  timer = time;
  TimeIsReady();
  ShowTimer();
}

void AutoHintTimer::Update() {
  if (!ticker.Advance()) return;
  if (isReady) GetTimer();
  ShopBoosterManager::Instance->TickServerTimeEpoch();
}

void AutoHintTimer::OnFocus(bool focused) {
  const int away = ticker.SecondsAway(focused);
  // Stops at 0 without ending the booster; the next tick does that through GetTimer.
  timer = std::max(timer - away, 0);
  ShopBoosterManager::Instance->TickServerTimeEpoch(away);
}

void AutoHintTimer::GetTimer() {
  if (--timer <= 0) TimeIsUp();
  ShowTimer();
}

void AutoHintTimer::TimeIsUp() {
  isReady = false;
  timer = 0;
  ShopBoosterManager::Instance->OnBoosterNotAvailable.Raise();
}

void AutoHintTimer::ShowTimer() {
  for (const Ref<ui::Text>& text : texts) text->SetText(GetTimeCount(timer));
}
