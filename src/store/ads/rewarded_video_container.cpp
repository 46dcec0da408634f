/*
 * Returns an offer's widgets to rest when its video request ends without a reward. Both outcomes
 * enable the button again and switch the loading node off; they differ in whether the no-ads
 * element is shown or hidden.
 */
#include "store/ads/rewarded_video_container.h"

#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

const engine::Registration<RewardedVideoContainer> kRegistration("RewardedVideoContainer");

RewardedVideoContainer::RewardedVideoContainer()
    : videoWatchButton(this, "videoWatchButton"),
      loadingGO(this, "loadingGO"),
      noAdsUIE(this, "noAdsUIE"),
      videoTimerObject(this, "videoTimerObject"),
      videoTimerTXT(this, "videoTimerTXT") {}

void RewardedVideoContainer::OnVideoLoadFailed() {
  StopWaiting();
  noAdsUIE->Show();
}

void RewardedVideoContainer::OnVideoForceClosed() {
  StopWaiting();
  noAdsUIE->HideImmediate();
}

void RewardedVideoContainer::StopWaiting() {
  videoWatchButton->SetInteractable(true);
  loadingGO->SetActive(false);
}
