/*
 * Shows the daily free pack as offered, taken or locked, and grants it after a video. The state
 * lives in DailyRewards: its data event and each showing of the packs window redraw the three
 * nodes, while its countdown event refreshes the timer text. A watched video comes back through
 * OnReward, which spends the day's flag first and leaves the pack itself to the callback of the
 * confirmation dialog.
 */
#include <utility>

#include "engine/loading/registration.h"
#include "engine/menus/menu.h"
#include "engine/ui/text.h"
#include "meta/collectibles/collectibles_manager.h"
#include "meta/daily/daily_rewards.h"
#include "meta/daily/video_offer.h"
#include "player/player_manager.h"
#include "shell/audio/sfx_storage.h"
#include "store/ads/rewarded_video_container.h"

namespace {

/// The packs window's daily free pack, for a video: from level 5, once the album's walkthrough is done.
class FreePackVideo final : public engine::Component {
 public:
  void RequestToWatchFreePackVideo() {
    WatchVideo(*FreePackRewardedVideo, Admanager::RewardType::CardPackRewarded,
               {this, &FreePackVideo::OnReward});
  }

 private:
  void Start() override {
    DailyRewards::Instance->OnDataUpdated.Subscribe(this, &FreePackVideo::UpdateFreePackVisuals);
    DailyRewards::Instance->OnResetCountdown.Subscribe(this, &FreePackVideo::ShowCountdown);
    packsWindow->OnShow.Subscribe(this, &FreePackVideo::UpdateFreePackVisuals);
  }

  // Locked is what remains: the day's pack has not been taken, yet CanCollectDailyFreePack refuses
  // it, so offered and taken are both false.
  void UpdateFreePackVisuals() {
    const DailyRewards& daily = *DailyRewards::Instance;
    const bool offered = daily.CanCollectDailyFreePack();
    const bool taken = !daily.state.dailyFreePackAvailable;
    FreePackRewardAvaliableGO->SetActive(offered);
    FreePackRewardTakenGO->SetActive(taken);
    FreePackLockedGO->SetActive(!offered && !taken);
  }

  void ShowCountdown(const std::string& untilTomorrow) { freePackTimerTXT->SetText(untilTomorrow); }

  void OnReward() {
    DailyRewards& daily = *DailyRewards::Instance;
    // The exchange clears the flag and returns its old value in one step, so a repeated callback
    // finds false and leaves before anything is recorded or granted.
    if (!std::exchange(daily.state.dailyFreePackAvailable, false)) return;
    daily.RegisterRewardTaken("dailyFreePack");
    SFXStorage::Instance->PlayRewardCelebration();
    FreePackRewardedVideo->noAdsUIE->HideImmediate();
    UpdateFreePackVisuals();
    RecordVideoWatched("DailyFreePackVideo");
    // Raised after the flag is cleared, so that subscribers read the pack as taken.
    daily.OnDataUpdated.Raise();
    ConfirmVideoReward(Phrase("You have received a Free Common Pack!"),
                       {this, [] { CollectiblesManager::Instance->FreePackVideoRewarded(); }});
  }

  Field<RewardedVideoContainer> FreePackRewardedVideo{this, "FreePackRewardedVideo"};
  Field<Node> FreePackRewardAvaliableGO{this, "FreePackRewardAvaliableGO"};
  Field<Node> FreePackRewardTakenGO{this, "FreePackRewardTakenGO"};
  /// Below level 5, or before the walkthrough is over.
  Field<Node> FreePackLockedGO{this, "FreePackLockedGO"};
  Field<ui::Text> freePackTimerTXT{this, "freePackTimerTXT"};
  Field<ui::Element> packsWindow{this, "packsWindow_UIE"};
};

const engine::Registration<FreePackVideo> kRegistration("FreePackVideo",
                                                        {{"RequestToWatchFreePackVideo",
                                                          &FreePackVideo::RequestToWatchFreePackVideo}});

}  // namespace
