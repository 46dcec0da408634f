/*
 * Runs the wait between one free booster and the next. CheckDay takes the wait from the stored end
 * of day, IntervalTime takes seconds off it, and CheckForFreeProduct ends it at 0 and turns the
 * indicators on. Seconds come from the frames, from a return to the foreground, and from
 * OnElapsedTime when the tab is shown again.
 */
#include "store/booster/free_booster_item.h"

#include "engine/loading/registration.h"
#include "engine/system/application.h"
#include "engine/system/prefs.h"
#include "engine/system/time_units.h"
#include "player/player_manager.h"
#include "player/player_prefs_keys.h"
#include "store/booster/shop_booster_manager.h"
#include "store/purchases/conf.h"

namespace {

const engine::Registration<FreeBoosterItem> kRegistration("FreeBoosterItem");

}  // namespace

void FreeBoosterItem::Start() {
  ShopBoosterManager& booster = *ShopBoosterManager::Instance;
  booster.OnBuyFreeProduct.Subscribe(this, &FreeBoosterItem::BoughtFreeProduct);
  booster.OnElapsedTime.Subscribe(this, &FreeBoosterItem::IntervalTime);
  engine::Application::OnFocus.Subscribe(this, &FreeBoosterItem::OnFocus);
  CheckDay();
  if (!engine::Prefs::HasKey(PlayerPrefsKeys::ShopBoosterOpened)) {
    engine::Prefs::SetInt(PlayerPrefsKeys::ShopBoosterOpened, 1);
    booster.InfoButtonClick();
  }
}

void FreeBoosterItem::OnEnable() { ShopBoosterManager::Instance->CheckBoosterTabIsActive(); }

void FreeBoosterItem::OnDisable() {
  // The manager may already be gone during teardown, and a doomed node is not a tab being hidden.
  if (ShopBoosterManager::Instance && !GetNode().IsDoomed())
    ShopBoosterManager::Instance->CheckBoosterTabIsDisable();
}

void FreeBoosterItem::Update() {
  if (ticker.Advance()) IntervalTime(1);
}

void FreeBoosterItem::OnFocus(bool focused) {
  // Asked even while the tab is hidden, so that the ticker's note of when focus was lost stays
  // right.
  const int away = ticker.SecondsAway(focused);
  // The time for which the tab is hidden includes this.
  if (IsActive()) IntervalTime(away);
}

void FreeBoosterItem::BoughtFreeProduct() {
  ShopBoosterManager& booster = *ShopBoosterManager::Instance;
  // Whole days plus one give the next midnight of the server's clock: at 90000 seconds the
  // division gives 1, and the result is 172800. It must be stored before CheckDay, which reads it
  // back.
  const std::string midnight =
      std::to_string((booster.GetServerTimeEpoch() / engine::kDay + 1) * engine::kDay);
  booster.SetEndTimeofDay(midnight);
  PlayerManager::Instance->SavePlayerSettings("recordFreeBoosterEoD", midnight);
  CheckDay();
  // The day's last second is the last one to wait for.
  IntervalTime(1);
}

void FreeBoosterItem::CheckDay() {
  timer = ShopBoosterManager::Instance->SecondsUntilFreeBooster();
  // Set even if no time is left, since CheckForFreeProduct then ends the wait at once.
  isActive = true;
  waitingBg->SetActive(true);
  ShopBoosterManager::Instance->SetIndicators(false);
  CheckForFreeProduct();
}

void FreeBoosterItem::IntervalTime(int elapsed) {
  if (!isActive) return;
  timer = std::max(timer - elapsed, 0);
  CheckForFreeProduct();
}

void FreeBoosterItem::CheckForFreeProduct() {
  timerTXT->SetText(Conf::GetTime(timer));
  if (timer > 0) return;
  isActive = false;
  waitingBg->SetActive(false);
  ShopBoosterManager::Instance->SetIndicators(true);
}
