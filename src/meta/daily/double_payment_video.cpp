/*
 * Runs the round summary's double-payout offer: a button press asks for the video, and its reward
 * is counted, reported and then paid by the summary.
 */
#include "meta/daily/double_payment_video.h"

#include "bingo/summary/round_summary_menu.h"
#include "engine/loading/registration.h"
#include "meta/daily/daily_rewards.h"
#include "meta/daily/video_offer.h"
#include "shell/audio/sfx_storage.h"

namespace {

const engine::Registration<DoublePaymentVideo> kRegistration(
    "DoublePaymentVideo",
    {{"RequestToWatchDoublePaymentVideo", &DoublePaymentVideo::RequestToWatchDoublePaymentVideo}});

}  // namespace

DoublePaymentVideo::DoublePaymentVideo() : roundSummary(this, "roundSummary") {}

void DoublePaymentVideo::Offer(bool offered) {
  SummaryDoublePaymentVideo->SetActive(offered);
  SummaryPinkSkipBTN->SetActive(offered);
  SummaryGreenSkipBTN->SetActive(!offered);
}

void DoublePaymentVideo::RequestToWatchDoublePaymentVideo() {
  WatchVideo(*SummaryDoublePaymentVideo, Admanager::RewardType::DoublePayment,
             {this, &DoublePaymentVideo::OnReward});
}

void DoublePaymentVideo::OnReward() {
  DailyRewards& daily = *DailyRewards::Instance;
  // Counted at once, because DoublePaymentAdAvailable compares this number for the next round.
  // With a limit of 3 and 2 watched, this video makes 3 and the next summary has no offer.
  ++daily.state.doublePaymentVideosWatched;
  daily.RegisterRewardTaken("doublePaymentVideo");
  // Withdrawn before the confirmation, so that the same round is not offered again while
  // `payAgain` is still to come.
  Offer(false);
  const auto payAgain = [this] {
    roundSummary->DoublePaymentAdWatched();
    SFXStorage::Instance->PlayRewardCelebration();
  };
  ConfirmVideoReward("You have received double payout", {this, payAgain});
  RecordVideoWatched("DailyDoublePaymentVideo");
}
