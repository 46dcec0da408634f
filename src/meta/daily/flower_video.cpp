/*
 * Offers flowers for a video in the daily popup. OnDataUpdated redraws the counts and shows either
 * the watch button or the timer, and OnResetCountdown keeps the timer's text current. A video's
 * reward is reported, counted and added to the wallet in one go, while the flight of the flowers
 * is left to the confirmation.
 */
#include <algorithm>

#include "engine/loading/registration.h"
#include "engine/system/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "meta/daily/daily_rewards.h"
#include "meta/daily/video_offer.h"
#include "player/wallet/currency_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/audio/sfx_storage.h"
#include "store/ads/rewarded_video_container.h"

namespace {

/// The daily popup's offer of flowers for a video, a few times a day.
class FlowerVideo final : public engine::Component {
 public:
  void RequestToWatchFlowerVideo() {
    WatchVideo(*FlowersRewardedVideo, Admanager::RewardType::FlowerRewarded, {this, &FlowerVideo::OnReward});
  }

 private:
  void Start() override {
    DailyRewards& daily = *DailyRewards::Instance;
    daily.OnDataUpdated.Subscribe(this, &FlowerVideo::UpdateVideoVisuals);
    daily.OnResetCountdown.Subscribe(
        this, [this](const std::string& left) { FlowersRewardedVideo->videoTimerTXT->SetText(left); });
  }

  void UpdateVideoVisuals() {
    const DailyRewards& daily = *DailyRewards::Instance;
    // The settings may allow fewer videos than were already watched. With 3 allowed and 5 watched,
    // -2 would show neither the button nor the timer below, while 0 shows the timer.
    const int left = std::max(daily.todayReward.flowerVideoCount - daily.state.flowerVideosWatched, 0);
    videosAvailableTXT->SetNumber(left);
    videosMaxTXT->SetNumber(daily.todayReward.flowerVideoCount);
    videoFlowersRewardTXT->SetNumber(daily.todayReward.flowerVideoReward);
    FlowersRewardedVideo->videoWatchButton->SetActive(left > 0);
    FlowersRewardedVideo->videoTimerObject->SetActive(left == 0);
  }

  void OnReward() {
    DailyRewards& daily = *DailyRewards::Instance;
    // Logs the count without the video that has just been watched.
    engine::Log::Info("OnFlowersVideoRewardReceived : " + std::to_string(daily.state.flowerVideosWatched));
    daily.RegisterRewardTaken("flowerVideo");
    ++daily.state.flowerVideosWatched;
    // Copied here and into `flyIn`, so the message and the flight name the amount that was paid
    // even if the settings are read again in between.
    const int flowers = daily.todayReward.flowerVideoReward;
    const Source source{.reason = Reason::FlowersVideoReward, .place = Place::reward, .item = Item::videoAd};
    // Added before the confirmation, so the payment does not depend on `flyIn` being run.
    CurrencyManager::Instance->AddFlowers(flowers, source, /*hidden=*/true);
    const auto flyIn = [this, flowers, source] {
      // Marked as fake because the flowers are already in the wallet; a real one would pay them
      // twice.
      CurrencyManager::Instance->AddFlowersWithAnimation(flowers, {FlowersRewardedVideo->GetNode()}, source,
                                                         /*fake=*/true);
    };
    ConfirmVideoReward(Phrase("You have received {0} Flowers.", flowers), {this, flyIn});
    SFXStorage::Instance->PlayRewardCelebration();
    // Has to follow the new count, since UpdateVideoVisuals reads it to lower the number or bring
    // up the timer.
    daily.OnDataUpdated.Raise();
    // The index counts from 0 and the event from 1, so index 0 is sent as day 1.
    AnalyticsTracker::Instance->DailyVideo(daily.state.curRewardIndex + 1);
  }

  Field<RewardedVideoContainer> FlowersRewardedVideo{this, "FlowersRewardedVideo"};
  Field<ui::Text> videosAvailableTXT{this, "videosAvailableTXT"};
  Field<ui::Text> videosMaxTXT{this, "videosMaxTXT"};
  Field<ui::Text> videoFlowersRewardTXT{this, "videoFlowersRewardTXT"};
};

const engine::Registration<FlowerVideo> kRegistration("FlowerVideo",
                                                      {{"RequestToWatchFlowerVideo",
                                                        &FlowerVideo::RequestToWatchFlowerVideo}});

}  // namespace
