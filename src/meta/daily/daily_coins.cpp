/*
 * Pays the day's coin bonus and switches the popup between the collect button and the countdown.
 * ClaimCoins spends a flag in the shared DailyRewards state and then raises OnDataUpdated, which
 * brings UpdateCoinVisuals back to redraw from that state.
 */
#include "engine/loading/registration.h"
#include "engine/ui/text.h"
#include "meta/daily/daily_rewards.h"
#include "player/wallet/currency_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/audio/sfx_storage.h"

namespace {

/// The daily popup's coin bonus.
class DailyCoins final : public engine::Component {
 public:
  void ClaimCoins() {
    DailyRewards& daily = *DailyRewards::Instance;
    // Reading and clearing the flag in one step means that a second tap finds it false and pays
    // nothing.
    if (!std::exchange(daily.state.dailyCurrencyAvailable, false)) return;
    daily.RegisterRewardTaken("dailyCurrency");
    CurrencyManager::Instance->AddCoinsWithAnimation(
        daily.todayReward.coins, {coinsCollectButton},
        {.reason = Reason::DailyCoinBonus, .place = Place::reward, .item = Item::DailyCoinBonus});
    SFXStorage::Instance->PlayRewardCelebration();
    daily.OnDataUpdated.Raise();
    // The index counts from zero and the tracker is given a day counted from one, so index 0 is
    // reported as 1.
    AnalyticsTracker::Instance->TakenDailyCoins(daily.state.curRewardIndex + 1, daily.todayReward.coins);
  }

 private:
  void Start() override {
    DailyRewards& daily = *DailyRewards::Instance;
    daily.OnDataUpdated.Subscribe(this, &DailyCoins::UpdateCoinVisuals);
    daily.OnResetCountdown.Subscribe(this, [this](const std::string& left) { coinsTimerTXT->SetText(left); });
  }

  // One flag drives both nodes in opposite ways, so either the button or the timer is active, not
  // both.
  void UpdateCoinVisuals() {
    const DailyRewards& daily = *DailyRewards::Instance;
    coinsRewardTXT->SetNumber(daily.todayReward.coins);
    coinsCollectButton->SetActive(daily.state.dailyCurrencyAvailable);
    coinsTimerObject->SetActive(!daily.state.dailyCurrencyAvailable);
  }

  Field<ui::Text> coinsRewardTXT{this, "coinsRewardTXT"};
  Field<Node> coinsCollectButton{this, "coinsCollectButton"};
  Field<Node> coinsTimerObject{this, "coinsTimerObject"};
  Field<ui::Text> coinsTimerTXT{this, "coinsTimerTXT"};
};

const engine::Registration<DailyCoins> kRegistration("DailyCoins", {{"ClaimCoins", &DailyCoins::ClaimCoins}});

}  // namespace
