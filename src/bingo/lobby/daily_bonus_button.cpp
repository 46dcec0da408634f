/*
 * Switches the daily bonus medal between claiming and counting down. Data updates and outside
 * calls end in Show, which sets both groups of nodes together and starts the countdown sequence.
 * At zero that sequence asks DailyRewards for new data, whose update event leads back to Refresh.
 */
#include "bingo/lobby/daily_bonus_button.h"

#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/ui/text.h"
#include "meta/daily/countdown_text.h"
#include "meta/daily/daily_rewards.h"
#include "shell/foundations/yielders.h"

namespace {

const engine::Registration<DailyBonusButton> kRegistration("DailyBonusButton");

}  // namespace

void DailyBonusButton::Start() {
  DailyRewards::Instance->OnDataUpdated.Subscribe(this, &DailyBonusButton::OnDailyRewardDataUpdated);
}

void DailyBonusButton::Refresh() {
  const DailyRewards& daily = *DailyRewards::Instance;
  if (daily.IsRewardAvailable()) {
    Highlight();
  } else {
    Show(false, daily.HasFetched() && daily.HasFlowerCountdown());
  }
}

void DailyBonusButton::Highlight() { Show(true, false); }

void DailyBonusButton::Show(bool claimable, bool counting) {
  dailyBonusClaimBTN->SetActive(claimable);
  for (const auto& bulb : dailyBonusBulbs) bulb->ChangeVisibility(claimable);
  dailyBonusTimerPlate->SetActive(counting);
  // An update that comes while the medal is off screen starts no sequence, so the lobby calls
  // Refresh again when it shows.
  countdown = counting && DailyBonusBTN->ActiveInHierarchy() ? Run(CountingDown()) : SequenceHandle();
}

engine::Sequence DailyBonusButton::CountingDown() {
  const Ref<DailyRewards> daily = DailyRewards::Instance;
  do {
    dailyBonusTimer->SetText(MinutesSeconds(daily->TimeUntilNextFlowerReward()));
    co_await Yielders::GetWaitForSeconds(1);
  } while (daily->TimeUntilNextFlowerReward() > 0);
  // Without this the plate would keep the text written a second earlier.
  dailyBonusTimer->SetText(MinutesSeconds(0));
  daily->FetchDailyRewardsData();
}
