/*
 * Runs the daily wheel from prize list to payout. A login reads the prizes from the online
 * settings, and opening the popup puts them on the slots. Spin picks the winner first; the
 * sequence then locks the popup, turns the wheel to that slot, records a free spin, pays and
 * unlocks. A watched video reaches the same sequence through its confirmation dialog. DailyRewards
 * tells which spins are left and isSpinning whether one is under way; ShowButtons combines the two
 * after a change to either.
 */
#include "meta/daily/spinning_wheel.h"

#include <cmath>

#include "backend/online_game_settings.h"
#include "bingo/powerups/powerup_storage.h"
#include "bingo/rooms/random_weighted.h"
#include "engine/effects/tween.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "meta/daily/daily_rewards.h"
#include "meta/daily/video_offer.h"
#include "meta/push/notification_manager.h"
#include "meta/rewards/reward_grants.h"
#include "meta/rewards/rewards_info.h"
#include "player/player_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/audio/sfx_storage.h"
#include "shell/dialogs/header_manager.h"
#include "shell/localization/localization_manager.h"

using engine::Tween;

namespace {

const engine::Registration<SpinningWheel> kRegistration("SpinningWheel",
                                                        {{"Spin", &SpinningWheel::Spin},
                                                         {"CloseSpin", &SpinningWheel::CloseSpin},
                                                         {"RequestToWatchExtraSpinVideo",
                                                          &SpinningWheel::RequestToWatchExtraSpinVideo}});

constexpr float kFullTurn = 360;
/// Three turns, and one degree past the slot.
constexpr float kExtraDegrees = 3 * kFullTurn + 1;
constexpr float kHighlightFadeSeconds = 0.1F;
constexpr float kHighlightSeconds = 1.5F;
constexpr float kPrizeSeconds = 3.5F;
constexpr float kSecondsBeforePrizeFlies = 0.15F;

const PowerUp* AsPowerup(const std::string& reward) {
  return PowerupStorage::Instance->GetSpecificPowerupFromVault(reward);
}

engine::Picture GetRewardIcon(const std::string& reward) {
  const PowerUp* powerup = AsPowerup(reward);
  return powerup ? powerup->Icon : RewardsInfo::Instance->GetRewardSprite(reward);
}

/// Untranslated; empty for what has no name of its own.
std::string GetRewardName(const std::string& reward) {
  // Power-ups come first; a reward that is neither one nor a known payout falls to Nothing and so
  // to the empty default.
  if (const PowerUp* powerup = AsPowerup(reward)) return powerup->DisplayName;
  switch (PayoutOf(reward).value_or(Payout::Nothing)) {
    case Payout::Coins:
      return "Coins";
    case Payout::Flowers:
      return "Flowers";
    case Payout::AutoDaubRounds:
      return "Auto Daub";
    case Payout::CommonCardPack:
      return "Standard Card Pack";
    default:
      return {};
  }
}

void GrantPrize(const WheelRewardData& prize, const engine::Ref<engine::Node>& from) {
  PayReward({prize.rewardType, prize.amount},
            {.source = {.reason = Reason::SpinningWheel, .place = Place::reward, .item = Item::SpinningWheel},
             .flight = Flight{from, kSecondsBeforePrizeFlies}});
}

}  // namespace

void SpinningWheel::Start() {
  PlayerManager::Instance->OnPlayerLogin.Subscribe(
      this, [this](const auto&, bool linking) { OnPlayerLogin(linking); });
  DailyRewards::Instance->OnDataUpdated.Subscribe(this, &SpinningWheel::ShowButtons);
  myPUP->OnShow.Subscribe(this, &SpinningWheel::Initialize);
  myPUP->OnHide.Subscribe(this, &SpinningWheel::OnHidden);
}

void SpinningWheel::OnPlayerLogin(bool explicitLinking) {
  // A login that only links an account leaves the loaded prizes as they are.
  if (explicitLinking) return;
  rewardsData.clear();
  for (const Networking::NetworkData& entry : OnlineGameSettings::Document().Children("spinningWheelData")) {
    rewardsData.push_back({.rewardType = entry.GetString("rewardType").value_or(""),
                           .amount = entry.GetInt("amount").value_or(0),
                           .pickRate = entry.GetFloat("pickRate").value_or(0)});
  }
  // Makes list index and slot index agree: with 12 slots, 10 entries gain two default ones and 14
  // lose the last two. An empty list stays empty, so DrawSlot then has no weights.
  if (!rewardsData.empty()) rewardsData.resize(slotIcons.size());
}

void SpinningWheel::Initialize() {
  for (size_t slot = 0; slot < slotIcons.size(); ++slot) {
    // While no prizes are loaded, each slot takes a default prize, whose count stays blank.
    const RewardData prize = slot < rewardsData.size() ? rewardsData[slot] : RewardData();
    slotIcons[slot]->SetPicture(GetRewardIcon(prize.rewardType));
    slotCounts[slot]->SetText(prize.rewardType.empty() ? "" : std::to_string(prize.amount));
  }
  ShowButtons();
}

void SpinningWheel::OnHidden() {
  rewardUIEG->Hide();
  HeaderManager::Instance->CanvasGoBack();
}

void SpinningWheel::ShowButtons() {
  // With a free spin the spin button is live; with only an extra spin the video button replaces
  // it; with both, both show. With neither, the spin button stays in view but cannot be pressed.
  // During a spin both are hidden.
  const bool freeSpin = DailyRewards::Instance->IsSpinAvaliable();
  const bool extraSpin = DailyRewards::Instance->ExtraSpinAdAvailable();
  closeBtn->SetInteractable(!isSpinning);
  touchBlocker->SetActive(isSpinning);
  spinButton->SetActive(!isSpinning && (freeSpin || !extraSpin));
  spinButton->SetInteractable(freeSpin);
  ExtraSpinRewardedVideo->SetActive(!isSpinning && extraSpin);
}

void SpinningWheel::CloseSpin() {
  // The loading overlay, which a prize shows, switches the back key on again as it hides.
  if (isSpinning) return;
  ui::MenuManager::Instance->ClosePopup();
  HeaderManager::Instance->TouchBlockerFalse();
  NotificationManager::Instance->PushNativeNotification();
}

void SpinningWheel::RequestToWatchExtraSpinVideo() {
  WatchVideo(*ExtraSpinRewardedVideo, Admanager::RewardType::ExtraDailySpin,
             {this, &SpinningWheel::OnExtraSpinEarned});
}

void SpinningWheel::OnExtraSpinEarned() {
  DailyRewards& daily = *DailyRewards::Instance;
  ++daily.state.extraSpinVideosWatched;
  daily.RegisterRewardTaken("dailyExtraSpinVideo");
  // The video is already counted here; the spin itself waits for the dialog to close, so the wheel
  // does not turn behind it.
  ConfirmVideoReward("You have received an extra spin", {this, [this] { Spin(/*isExtraSpin=*/true); }});
  RecordVideoWatched("DailyExtraSpinVideo");
  daily.OnDataUpdated.Raise();
}

int SpinningWheel::DrawSlot() const {
  std::vector<WeightedNumber> weights;
  // The number paired with each rate is the list's size before the push, 0 for the first, so it
  // equals the slot's index.
  for (const RewardData& prize : rewardsData)
    weights.push_back({static_cast<int>(weights.size()), prize.pickRate});
  return RandomWeighted::PickRandom(0, static_cast<int>(weights.size()) - 1, weights);
}

void SpinningWheel::Spin(bool isExtraSpin) {
  // A negative draw starts nothing and leaves the free spin unrecorded.
  if (const int winner = DrawSlot(); winner >= 0) spin = Run(Spinning(winner, isExtraSpin));
}

engine::Sequence SpinningWheel::Spinning(int winner, bool isExtraSpin) {
  // A copy, because a login during the waits below clears rewardsData.
  const RewardData prize = rewardsData.at(winner);
  HeaderManager::Instance->TouchBlockerTrue();
  SetSpinning(true);
  SFXStorage::Instance->PlayWheelSpin();

  const float start = std::fmod(wheel->Angles().z, kFullTurn);
  // With the default 30 degrees between slots, winner 3 gives 90 + 1081 = 1171, which rests at 91.
  // The start lies within one turn of zero, so the target is more than two turns ahead whatever
  // the last result was.
  const float target = angleBetweenSlots * static_cast<float>(winner) + kExtraDegrees;
  co_await engine::Animate(spinningDuration, [&](float t) {
    wheel->SetAngle(start + (target - start) * spinningCurve->Evaluate(t));
  });
  // The curve need not end at exactly 1, so the final angle is set outright.
  wheel->SetAngle(target);
  rewardUIEG->Show();
  Tween::Fade(*frameHighlighter, 1, kHighlightFadeSeconds);
  co_await Wait(kHighlightSeconds);

  rewardUIEG->Hide();
  Tween::Fade(*frameHighlighter, 0, kHighlightFadeSeconds);
  // Recorded with the prize, so that quitting cannot keep both.
  if (!isExtraSpin) DailyRewards::Instance->SpinMade();
  GivePlayerReward(prize);
  co_await Wait(kPrizeSeconds);

  giveRewardObjects->Hide();
  // Unlocks after SpinMade, so that ShowButtons sees a free spin as used.
  SetSpinning(false);
  AnalyticsTracker::Instance->DailySpin(prize);
  // The popup stays open while a video can still earn another spin.
  if (!DailyRewards::Instance->ExtraSpinAdAvailable()) ui::MenuManager::Instance->ClosePopup(*myPUP);
}

void SpinningWheel::SetSpinning(bool value) {
  isSpinning = value;
  ui::MenuManager::Instance->SetBackEnabled(!value);
  BulbOnOff(value);
  ShowButtons();
}

void SpinningWheel::GivePlayerReward(const RewardData& prize) {
  const std::string name = GetRewardName(prize.rewardType);
  finalRewardAmount->SetText("x" + std::to_string(prize.amount));
  finalRewardIcon->SetPicture(GetRewardIcon(prize.rewardType));
  finalRewardName->SetText(name.empty() ? name : Translate(name));
  giveRewardObjects->Show();
  GrantPrize(prize, finalRewardIcon->GetNode());
  SFXStorage::Instance->PlayRewardCelebration();
  // Lifts only the header's blocker; the popup's own touchBlocker stays until SetSpinning(false),
  // and CloseSpin still refuses until then.
  HeaderManager::Instance->TouchBlockerFalse();
}

void SpinningWheel::BulbOnOff(bool isOn) {
  for (const Ref<ui::Image>& bulb : wheelBulbs) bulb->SetPicture(isOn ? bulbLightOn : bulbLightOff);
}
