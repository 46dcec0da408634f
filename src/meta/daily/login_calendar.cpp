/*
 * Runs the seven-day calendar of the daily popup. Each data update redraws the cells from
 * DailyRewards' state. Once the popup is shown, a short timer starts the sequence that marks
 * today's reward as claimed, reports it, shows the check mark and pays, with the chest last on the
 * seventh day. The claimed flag in the shared state keeps the sequence from paying a day twice,
 * and hiding the popup stops a timer that has not run out.
 */
#include <algorithm>
#include <vector>

#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "meta/daily/daily_rewards.h"
#include "meta/daily/login_reward.h"
#include "meta/rewards/reward_grants.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/audio/sfx_storage.h"

namespace {

using NodeRef = engine::Ref<engine::Node>;

constexpr float kSecondsBeforeClaim = 1;
constexpr float kSecondsBeforeCheckMark = 0.3F;
constexpr float kSecondsBeforeChest = 1;
constexpr float kSecondsBeforeChestFlies = 0.5F;

/// The nodes that each kind of reward flies from.
struct Origins {
  NodeRef flowers, coins, powerups;
};

// Pays from the given nodes, with `startAfter` seconds passed on to each flight. Flowers or coins
// of 0 are left out.
void Pay(const DayPrize& prize, const Origins& from, float startAfter, Reason reason) {
  const Source source{.reason = reason, .place = Place::reward, .item = Item::DailyLoginReward};
  if (prize.flowers > 0)
    PayReward({"Flowers", prize.flowers}, {.source = source, .flight = Flight{from.flowers, startAfter}});
  if (prize.coins > 0)
    PayReward({"Coins", prize.coins}, {.source = source, .flight = Flight{from.coins, startAfter}});
  // A day names each power-up by its id, or by the rarity group that it is drawn from.
  std::vector<Reward> powerups;
  // Equal entries are not merged: the same id twice gives two rewards of 1.
  for (const std::string& entry : prize.powerups) powerups.push_back({entry, 1});
  PayRewards(powerups, {.source = source, .flight = Flight{from.powerups, startAfter}});
}

/// The seven days of the daily popup. Today's reward is claimed by itself a moment after the popup opens, and
/// the last day adds a chest.
class LoginCalendar final : public engine::Component {
 private:
  void Start() override;
  void SetDailyLoginRewards();
  void OnPopupShown();
  void OnPopupHidden();
  void ClaimDailyLoginReward() { Run(C_TakeDailyLoginReward()); }
  Sequence C_TakeDailyLoginReward();
  void ClaimD7Chest();
  // The index fits the seven cells, because it starts at 0 and DailyState::Read refuses an answer
  // outside 0 to 6.
  LoginReward& Today() const { return *dailyLoginRewards[DailyRewards::Instance->state.curRewardIndex]; }

  Field<ui::Popup> dailyRewardPUP{this, "dailyRewardPUP"};
  Fields<LoginReward> dailyLoginRewards{this, "day"};

  Setting<bool> isGiftBoxAvailable{this, "isGiftBoxAvailable"};
  /// The chest's coins and flowers come from today's settings.
  Setting<std::vector<std::string>> chestPowerups{this, "chestPowerups"};
  Field<ui::Element> chestUIEG{this, "chestUIEG"};
  Field<ui::Text> chestCoinsTXT{this, "chestCoinsTXT"};
  Field<ui::Text> chestFlowersTXT{this, "chestFlowersTXT"};
  Field<ui::Text> chestPowerupsTXT{this, "chestPowerupsTXT"};
  Field<Node> chestCoinIcon{this, "chestCoinIcon"};
  Field<Node> chestFlowerIcon{this, "chestFlowerIcon"};
  Field<Node> chestPowerupIcon{this, "chestPowerupIcon"};

  SequenceHandle claimStart;
};

const engine::Registration<LoginCalendar> kRegistration("LoginCalendar");

void LoginCalendar::Start() {
  DailyRewards::Instance->OnDataUpdated.Subscribe(this, &LoginCalendar::SetDailyLoginRewards);
  dailyRewardPUP->OnShowComplete.Subscribe(this, &LoginCalendar::OnPopupShown);
  dailyRewardPUP->OnHide.Subscribe(this, &LoginCalendar::OnPopupHidden);
}

void LoginCalendar::SetDailyLoginRewards() {
  const DailyState& state = DailyRewards::Instance->state;
  for (int day = 0; day < kCalendarDays; ++day) {
    const bool isToday = day == state.curRewardIndex;
    // With index 3, days 0 to 2 count as taken and days 4 to 6 do not, while day 3 follows the
    // claimed flag.
    const bool taken = isToday ? state.dailyLoginRewardClaimed : day < state.curRewardIndex;
    dailyLoginRewards[day]->ShowPrize(state.calendar.at(day));
    dailyLoginRewards[day]->ShowTaken(taken, isToday, /*immediate=*/true);
  }
}

void LoginCalendar::OnPopupShown() {
  // Started even if today was claimed already; the sequence then ends at its first check.
  claimStart = Invoke(kSecondsBeforeClaim, [this] { ClaimDailyLoginReward(); });
  // A claimed day gets its highlight at once. Otherwise the claim sequence shows it when it
  // begins.
  if (DailyRewards::Instance->state.dailyLoginRewardClaimed) Today().todayUIE->ShowImmediate();
}

void LoginCalendar::OnPopupHidden() {
  // The handle covers the wait alone. A claim that has begun is a sequence of its own and is not
  // stopped by it.
  claimStart.Stop();
  Today().todayUIE->Hide();
}

engine::Sequence LoginCalendar::C_TakeDailyLoginReward() {
  DailyRewards& daily = *DailyRewards::Instance;
  // Tests and sets the flag in one step before the first wait, so a second run finds it set and
  // leaves. HasFetched comes first, so that a state not yet fetched is not marked as claimed.
  if (!daily.HasFetched() || std::exchange(daily.state.dailyLoginRewardClaimed, true)) co_return;
  const int day = daily.state.curRewardIndex;
  // The day, the prize and the cell are kept in locals, because a fetch may replace `state` during
  // the waits. What is paid then still belongs to the day that was claimed.
  const DayPrize prize = daily.state.calendar.at(day);
  const Ref<LoginReward> cell = Today();
  cell->todayUIE->Show();
  // Back stays off until the end of the sequence. The early return is above this line, so it
  // cannot leave Back switched off.
  ui::MenuManager::Instance->SetBackEnabled(false);
  // Sent before the first wait, so that a fetch already under way is not applied over the claim.
  daily.RegisterRewardTaken("dailyLoginReward");
  cell->dayUIE->Hide();
  co_await Wait(kSecondsBeforeCheckMark);

  // The cell is hidden at this point, so the prize gives way to the check mark out of sight.
  cell->ShowTaken(/*taken=*/true, /*isToday=*/true, /*immediate=*/false);
  cell->dayUIE->Show();
  SFXStorage::Instance->PlayRewardCelebration();
  const NodeRef origin = cell->GetNode();
  Pay(prize, {origin, origin, origin}, 0, Reason::DailyLoginReward);

  // Index 6 is the seventh day. The event is recorded even when the chest is switched off.
  if (day == kCalendarDays - 1) {
    AnalyticsTracker::Instance->RecordNormalEvent("day7_giftbox");
    if (isGiftBoxAvailable) {
      co_await Wait(kSecondsBeforeChest);
      ClaimD7Chest();
    }
  }
  AnalyticsTracker::Instance->DailyRewardTaken(day + 1);
  ui::MenuManager::Instance->SetBackEnabled(true);
}

void LoginCalendar::ClaimD7Chest() {
  const DayReward& today = DailyRewards::Instance->todayReward;
  // The amounts come from today's settings and the power-ups from this component's own setting,
  // not from the calendar's entry for the day.
  const DayPrize d7GiftBox = {
      .flowers = today.chestFlowers, .coins = today.chestCoins, .powerups = chestPowerups};
  const auto show = [](Node& icon, ui::Text& label, long long amount) {
    icon.SetActive(amount > 0);
    label.SetNumber(amount);
  };
  show(*chestCoinIcon, *chestCoinsTXT, d7GiftBox.coins);
  show(*chestFlowerIcon, *chestFlowersTXT, d7GiftBox.flowers);
  show(*chestPowerupIcon, *chestPowerupsTXT, std::ssize(d7GiftBox.powerups));
  // The chest is shown before the payment because its icons are the origins of the flights, which
  // are given half a second's delay.
  chestUIEG->Show();
  Pay(d7GiftBox, {chestFlowerIcon, chestCoinIcon, chestPowerupIcon}, kSecondsBeforeChestFlies,
      Reason::D7GiftBox);
  SFXStorage::Instance->PlayRewardCelebration();
}

}  // namespace
