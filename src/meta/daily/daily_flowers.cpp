/*
 * Shows how many refilled flowers wait and pays them out on a claim. While the popup is open a
 * sequence redraws it every second, and the DailyRewards data event redraws it as well; the
 * shortcut refreshes when its menu shows and when the popup queue runs empty. A claim writes a new
 * refill start into the DailyRewards state before raising that event, so the redraw works from the
 * new start.
 */
#include "meta/daily/daily_flowers.h"

#include "engine/loading/registration.h"
#include "meta/daily/countdown_text.h"
#include "meta/daily/daily_rewards.h"
#include "player/wallet/currency_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/audio/sfx_storage.h"
#include "shell/dialogs/stackable_popups_manager.h"
#include "shell/foundations/yielders.h"

namespace {

const engine::Registration<DailyFlowers> kRegistration("DailyFlowers",
                                                       {{"ClaimFlowers", &DailyFlowers::ClaimFlowers}});

}  // namespace

void DailyFlowers::Start() {
  dailyRewardPUP->OnShow.Subscribe(this, [this] { countdown = Run(UpdatingFlowersButton()); });
  // UpdatingFlowersButton loops without an end of its own, so hiding the popup has to stop it.
  dailyRewardPUP->OnHide.Subscribe(this, [this] { countdown.Stop(); });
  DailyRewards::Instance->OnDataUpdated.Subscribe(this, &DailyFlowers::UpdateFlowerVisuals);
  shortcutMenu->OnShow.Subscribe(this, &DailyFlowers::UpdateFlowersShortcut);
  shortcutMenu->OnHide.Subscribe(this, &DailyFlowers::HideFlowersShortcut);
  StackablePopupsManager::Instance->OnQueueEmpty.Subscribe(this, &DailyFlowers::UpdateFlowersShortcut);
}

engine::Sequence DailyFlowers::UpdatingFlowersButton() {
  while (true) {
    UpdateFlowerVisuals();
    co_await Yielders::GetWaitForSeconds(1);
  }
}

void DailyFlowers::UpdateFlowerVisuals() {
  const DailyRewards& daily = *DailyRewards::Instance;
  const FlowerRefill refill = daily.Refill();
  const int waiting = daily.FlowersAvailable();
  // Decides which timer shows. With none waiting it is the main one, from 1 to most - 1 the side
  // one, and at the maximum neither.
  const bool growing = daily.HasFetched() && refill.Runs() && waiting < refill.most;
  flowersAvailableTXT->SetNumber(waiting);
  flowersMaxTXT->SetNumber(refill.most);
  flowersCollectButton->SetActive(waiting > 0);
  flowersTimerObject->SetActive(growing && waiting == 0);
  flowersSideTimerTXT->SetActive(growing && waiting > 0);
  // Without growth there is no next flower to time. Otherwise the text counts down to flower
  // waiting + 1: with 3 waiting, to the moment the fourth is ready.
  if (!growing) return;
  (waiting == 0 ? flowersTimerTXT : flowersSideTimerTXT)
      ->SetText(MinutesSeconds(refill.ReadyAt(waiting + 1) - daily.ServerNow()));
}

void DailyFlowers::UpdateFlowersShortcut() {
  const int waiting = DailyRewards::Instance->FlowersAvailable();
  flowersShortcutTXT->SetText("+" + std::to_string(waiting));
  // The menu is checked too, because the popup queue can run empty while another menu is up.
  flowersShortcutUIEG->ChangeVisibility(waiting > 0 && shortcutMenu->Visible());
}

void DailyFlowers::ClaimFlowers() {
  DailyRewards& daily = *DailyRewards::Instance;
  // Read once, before the refill start moves, so that the record, the new start, the payment and
  // the analytics all use the same number.
  const int flowers = daily.FlowersAvailable();
  if (flowers == 0) return;
  daily.RegisterFlowerRewardTaken(flowers, daily.todayReward.minutesToFillOneFlower);
  daily.state.lastFlowerRewardTakenTime = daily.Refill().StartAfterTaking(flowers, daily.ServerNow());

  // A claim made while the popup is hidden has no visible button for the flowers to fly from, so
  // the start is null.
  const Ref<Node> start = dailyRewardPUP->Visible() ? flowersCollectButton.Get() : nullptr;
  CurrencyManager::Instance->AddFlowersWithAnimation(
      flowers, {start},
      {.reason = Reason::DailyFlowerBonus, .place = Place::reward, .item = Item::DailyFlowerBonus});
  HideFlowersShortcut();
  AnalyticsTracker::Instance->TakenDailyFlowers(daily.state.curRewardIndex + 1, flowers);
  SFXStorage::Instance->PlayRewardCelebration();
  daily.OnDataUpdated.Raise();
}
