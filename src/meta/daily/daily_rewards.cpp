/*
 * Keeps the player's daily state and the offset to the server's clock for the components that show
 * and claim rewards. A login fetches the state; a usable answer replaces `state`, raises
 * OnDataUpdated, starts the one-second countdown and may open the daily popup. When the countdown
 * runs out it fetches again, which closes the loop. Claims go the other way: the local state
 * changes at once and a report goes out, and the report raises a counter so that a fetch sent
 * before it is not applied.
 */
#include "meta/daily/daily_rewards.h"

#include <algorithm>

#include "backend/network_manager.h"
#include "backend/online_game_settings.h"
#include "bingo/tutorial/tutorial_manager.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/log.h"
#include "engine/system/prefs.h"
#include "engine/system/time.h"
#include "engine/system/time_units.h"
#include "meta/daily/countdown_text.h"
#include "meta/daily/daily_flowers.h"
#include "meta/daily/double_payment_video.h"
#include "meta/push/notification_manager.h"
#include "player/player_manager.h"
#include "player/player_prefs_keys.h"
#include "player/wallet/currency_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/dialogs/header_manager.h"
#include "shell/dialogs/stackable_popups_manager.h"
#include "shell/foundations/debugger.h"
#include "shell/foundations/yielders.h"

using engine::Prefs;
using engine::Time;
using Networking::INetworkResponse;
using Networking::NetworkManager;
using Quorin::Debugger;

namespace {

const engine::Registration<DailyRewards> kRegistration(
    "DailyRewards", {{"OpenDailyRewards", &DailyRewards::OpenDailyRewards},
                     {"CloseDailyRewards", &DailyRewards::CloseDailyRewards},
                     {"OpenSpinningWheel", &DailyRewards::OpenSpinningWheel}});

constexpr float kSecondsBeforeHeaderComesForward = 0.5F;
constexpr int kFirstLevelWithFreePack = 5;
// Compared for equality in CanCollectDailyFreePack, so a stored 1 or 3 refuses the pack alike.
constexpr int kAlbumIntroductionOver = 2;

/// The three log lines of a claim's report: under way, failed (before the backend's message) and done.
struct ReportLines {
  std::string started, failed, succeeded;
};

ReportLines ClaimLines(const std::string& reward) {
  return {"Registering that a " + reward + " was taken.",
          "Failed to Register that a " + reward + " was taken. ",
          "Successfuly Registered that a " + reward + " was taken."};
}

ReportLines FlowerClaimLines() {
  return {"Registering that a flower reward was taken.",
          "Failed to Register that a flower reward was taken. ",
          "Successfuly Registered that a flower reward was taken."};
}

/// Logs that a report is under way, and gives the callback that logs how it went.
Networking::ResponseCallback LoggedReport(engine::Owner owner, ReportLines lines) {
  // This line has to be logged before `lines` moves into the callback, which then owns the texts
  // until the answer comes. A failed report is logged and nothing more: the claim is neither taken
  // back nor sent again from here.
  engine::Log::Info(lines.started);
  return {std::move(owner), [lines = std::move(lines)](const INetworkResponse& response) {
            if (response.HasErrors) {
              Debugger::Error(lines.failed + response.ErrorMessage());
            } else {
              Debugger::Success(lines.succeeded);
            }
          }};
}

}  // namespace

DailyRewards::DailyRewards()
    : dailyRewardPUP(this, "dailyRewardPUP"),
      dailySpinPUP(this, "dailySpinPUP"),
      flowers(this, "flowers"),
      doublePaymentVideo(this, "doublePaymentVideo") {}

void DailyRewards::Start() {
  PlayerManager::Instance->OnPlayerLogin.Subscribe(this, [this](const auto&, bool) { OnPlayerLogin(); });
  CurrencyManager::Instance->OnFlowersFlying.Subscribe(this, &DailyRewards::HideFlowersShortcut);
}

void DailyRewards::OnPlayerLogin() {
  // The settings are read before the fetch, because the answer's listeners and Refill() use them.
  // A refetch by the countdown does not pass here and goes on with the settings of the last login.
  todayReward = DayReward::Read(OnlineGameSettings::Document().Child("todayRewards"));
  FetchDailyRewardsData();
}

void DailyRewards::FetchDailyRewardsData(engine::Callback<bool> onFinish) {
  // The counter is copied when the request leaves. If it was 3 then and a spin is reported before
  // the answer, 3 no longer equals 4, and a new request goes out with the same `onFinish`, which
  // hears of the final answer alone.
  const auto onAnswer = [this, onFinish, claimsKnown = claimsReported](const INetworkResponse& response) {
    // This answer is older than a claim, and would offer that reward again.
    if (claimsKnown != claimsReported) return FetchDailyRewardsData(onFinish);
    const bool applied = Apply(response);
    onFinish(applied);
    // After a failure the listeners are not told and no new countdown starts from here. `onFinish`
    // has already had its answer at this point, before OnDataUpdated is raised.
    if (!applied) return;
    OnDataUpdated.Raise();
    resetCountdown = Run(CountDownToReset());
    OpenOnceADay();
  };
  NetworkManager::Instance->GetAvailableDailyRewards({this, onAnswer});
}

bool DailyRewards::Apply(const INetworkResponse& response) {
  const std::optional<DailyState> read = DailyState::Read(*response.ScriptData);
  if (response.HasErrors || !read) {
    Debugger::Error("Failed to load available rewards. " +
                    (response.HasErrors ? response.ErrorMessage() : "The answer is malformed."));
    return false;
  }
  state = *read;
  fetched = true;
  // If the device says 1050 when the server wrote 1000, the difference is 50, and at 1060 on the
  // device ServerNow() gives 1010. The answer's travel time is part of the difference.
  serverNowDiffLocalNow = Time::UnixSeconds() - state.fetchedAt;
  return true;
}

engine::Sequence DailyRewards::CountDownToReset() {
  // The loop waits a second before it first tests the time. So even when the new state's day is
  // already over, at least a second passes before the next fetch.
  do {
    OnResetCountdown.Raise(HoursMinutesSeconds(TimeUntilNextReward()));
    co_await Yielders::GetWaitForSeconds(1);
  } while (TimeUntilNextReward() > 0);
  FetchDailyRewardsData();
}

void DailyRewards::OpenOnceADay() {
  // Whole days since 1970 on the device's clock, so the number changes at midnight UTC and not
  // when the daily bonus resets.
  const int today = static_cast<int>(Time::UnixSeconds() / engine::kDay);
  const bool due = Prefs::GetInt(PlayerPrefsKeys::LoginsCount) > 0 &&
                   Prefs::GetInt(PlayerPrefsKeys::LocalEpochDay) < today;
  // The day is stored below only when the popup is really queued. A login without a waiting
  // flower, or during a tutorial that holds popups, leaves the day open for a later fetch to try
  // again.
  if (!due || !IsRewardAvailable() || TutorialManager::Instance->HoldsPopups()) return;
  Prefs::SetInt(PlayerPrefsKeys::LocalEpochDay, today);
  OpenDailyRewards(popupDelay);
}

void DailyRewards::RegisterRewardTaken(const std::string& reward) {
  // Raised before the report is sent, not when it is answered, so that a fetch already on its way
  // counts as older from this moment.
  ++claimsReported;
  NetworkManager::Instance->TakeDailyReward(reward, LoggedReport(this, ClaimLines(reward)));
}

// Only reports: `state` and with it the refill's start stay as they are, so the claimant has to
// move the start itself.
void DailyRewards::RegisterFlowerRewardTaken(int flowersTaken, int minutesToFillOneFlower) {
  ++claimsReported;
  NetworkManager::Instance->TakenFlowersReward(flowersTaken, minutesToFillOneFlower,
                                               LoggedReport(this, FlowerClaimLines()));
}

double DailyRewards::ServerNow() const { return Time::UnixSeconds() - serverNowDiffLocalNow; }

double DailyRewards::TimeUntilNextReward() const {
  // Negative once the day is over, which ends the countdown. With a start of 1000 and a server
  // time of 87340, 1000 + 86400 - 87340 leaves 60 seconds.
  return state.lastRewardTakenTime + engine::kDay - ServerNow();
}

double DailyRewards::GetTimeToFullyChargeFlowers() const {
  // Both times are on the server's clock until the difference is added. Five flowers of 10 minutes
  // from 1000 are full at 4000, or 4050 on a device that runs 50 seconds ahead. If they are full
  // already, the result is the device's present time.
  return std::max(Refill().ReadyAt(todayReward.flowers), ServerNow()) + serverNowDiffLocalNow;
}

// Built anew for each call, so a change of the start or the settings takes effect at the next
// question.
FlowerRefill DailyRewards::Refill() const {
  return {.start = state.lastFlowerRewardTakenTime,
          .minutesEach = todayReward.minutesToFillOneFlower,
          .most = todayReward.flowers};
}

void DailyRewards::HideFlowersShortcut() { flowers->HideFlowersShortcut(); }

bool DailyRewards::ExtraSpinAdAvailable() const {
  // Before the first fetch the watched count is 0, and without `fetched` the settings alone would
  // open the offer.
  return fetched && state.extraSpinVideosWatched < todayReward.extraSpinVideoCount;
}

bool DailyRewards::DoublePaymentAdAvailable() const {
  return fetched && state.doublePaymentVideosWatched < todayReward.doublePaymentVideoCount;
}

bool DailyRewards::CanCollectDailyFreePack() const {
  // No test of `fetched` is needed here, because the flag is false until an answer sets it.
  return state.dailyFreePackAvailable && PlayerManager::Instance->Level() >= kFirstLevelWithFreePack &&
         Prefs::GetInt(PlayerPrefsKeys::FirstTimeOpeningCollectibles) == kAlbumIntroductionOver;
}

void DailyRewards::OpenDailyRewards(float delay) {
  // The event is recorded when the popup is queued, before its delay has passed.
  AnalyticsTracker::Instance->PopupOpenedEvent("DailyReward_Opened");
  Run(StackablePopupsManager::Instance->AddPopupWDelay(dailyRewardPUP, delay));
}

void DailyRewards::CloseDailyRewards() {
  ui::MenuManager::Instance->ClosePopup();
  if (!IsSpinAvaliable()) return NotificationManager::Instance->PushNativeNotification();
  // Goes past OpenSpinningWheel, so a wheel that follows the daily popup records no
  // "SpinningWheel_Opened" event.
  ShowWheel();
}

void DailyRewards::OpenSpinningWheel() {
  AnalyticsTracker::Instance->PopupOpenedEvent("SpinningWheel_Opened");
  ShowWheel();
}

void DailyRewards::ShowWheel() {
  StackablePopupsManager::Instance->OpenAhead(dailySpinPUP);
  Invoke(kSecondsBeforeHeaderComesForward, [this] {
    // The wheel may have been closed during the half second, and the header should then stay where
    // it is.
    if (dailySpinPUP->Visible()) HeaderManager::Instance->CanvasComeToForward();
  });
}

void DailyRewards::SpinMade() {
  RegisterRewardTaken("dailySpin");
  // Cleared before the event, so that listeners see the spin as used and CloseDailyRewards does
  // not lead to the wheel again.
  state.dailySpinAvailable = false;
  OnDataUpdated.Raise();
}

void DailyRewards::OnRoundSummaryShow(bool doublePaymentPowerup) {
  doublePaymentVideo->Offer(DoublePaymentAdAvailable() && !doublePaymentPowerup);
}
