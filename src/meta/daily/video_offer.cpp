/*
 * Shared steps of the daily video offers: lock the offer and play the ad, confirm the reward in a
 * dialog, record the view. PowerupsVideo and SpinningWheel call them in that order and do their
 * own bookkeeping once the ad has paid off.
 */
#include "meta/daily/video_offer.h"

#include "engine/menus/ui_element.h"
#include "engine/ui/button.h"
#include "shell/analytics/game_analytics_manager.h"
#include "shell/dialogs/dialogue_popups.h"
#include "store/ads/rewarded_video_container.h"

void WatchVideo(RewardedVideoContainer& container, Admanager::RewardType placement,
                engine::Callback<> onReward) {
  container.videoWatchButton->SetInteractable(false);
  container.loadingGO->SetActive(true);
  const auto reward = [&container, onReward = std::move(onReward)] {
    // Ends the waiting state first, so that onReward can redraw the offer without this undoing it.
    container.OnVideoForceClosed();
    onReward();
  };
  Admanager::Instance->ShowRewardedAd(
      {&container, reward}, {&container, &RewardedVideoContainer::OnVideoLoadFailed},
      {&container, &RewardedVideoContainer::OnVideoForceClosed}, ToString(placement), container.noAdsUIE);
}

void ConfirmVideoReward(const Phrase& body, engine::Callback<> onClosed) {
  DialoguePopups::Instance->OpenAdsOKPopup("Reward Received", body, std::move(onClosed));
}

void RecordVideoWatched(const std::string& designEvent) {
  GameAnalyticsManager::Instance->RecordGA_DesignEvent(GA_DesignEventType::videoAd, designEvent,
                                                       GA_DesignEventAction::watched);
}
