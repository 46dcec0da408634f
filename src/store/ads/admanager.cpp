/*
 * Runs rewarded videos through the platform's service: a request stores its callbacks and plays
 * the loaded video, and the service's events report how it went. The close and load-failure
 * handlers only set flags, which Update acts on afterwards, while a reward is paid inside its own
 * event. Nothing is loaded at startup until the service reports that it is initialized.
 */
#include "store/ads/admanager.h"

#include "backend/network_manager.h"
#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/system/config.h"
#include "engine/system/enum_name.h"
#include "engine/system/log.h"
#include "engine/system/services.h"
#include "platform/videos/rewarded_videos.h"
#include "player/answer_logs.h"

namespace {

const engine::Registration<Admanager> kRegistration("Admanager");

platform::RewardedVideos& Videos() { return engine::Services::Get<platform::RewardedVideos>(); }
std::string AdUnit() { return engine::Config::Text("/videos/adUnit"); }

}  // namespace

std::string ToString(Admanager::RewardType placement) {
  return EnumName<Admanager::RewardType::LevelUp>(placement);
}

void Admanager::Awake() {
  // A second instance removes its own node and leaves the first one in charge.
  if (Instance) return GetNode().Destroy();
  Instance = this;
  GetNode().KeepAcrossLoads();
}

void Admanager::Start() {
  // A duplicate that Awake has given up must not subscribe or initialize the service again.
  if (Instance != this) return;
  // Subscribed ahead of Initialize, so the event is caught however soon it is raised.
  Videos().OnInitialized.Subscribe(this, &Admanager::InitializeRewardedAds);
  Videos().Initialize(engine::Config::Text("/videos/sdkKey"));
}

void Admanager::InitializeRewardedAds() {
  canRequestAd = true;
  Videos().OnLoaded.Subscribe(this, &Admanager::Rewarded_OnAdLoadedEvent);
  Videos().OnLoadFailed.Subscribe(this, &Admanager::Rewarded_OnAdLoadFailedEvent);
  Videos().OnRewardReceived.Subscribe(this, &Admanager::Rewarded_OnAdReceivedRewardEvent);
  Videos().OnHidden.Subscribe(this, &Admanager::Rewarded_OnAdHiddenEvent);
  // Comes last, when the handlers for its result are in place.
  LoadRewardedAd();
}

void Admanager::LoadRewardedAd() { Videos().Load(AdUnit()); }

void Admanager::ShowRewardedAd(engine::Callback<> onRewardAction, engine::Callback<> onVideoLoadFaild,
                               engine::Callback<> onVideoForceClosed, std::string rewardType,
                               Ref<ui::Element> noAdsUIE, engine::Callback<> onVideoLoadedOverride) {
  rewardAction = std::move(onRewardAction);
  videoLoadFaildAction = std::move(onVideoLoadFaild);
  videoForceClosedAction = std::move(onVideoForceClosed);
  VideoLoadedOverrideAction = std::move(onVideoLoadedOverride);
  sourceItemID = std::move(rewardType);
  if (isRewardLoaded) {
    // A failure still waiting for Update would make it drop videoForceClosedAction, which this
    // request needs.
    rewardedAdFailedToLoad = false;
    Videos().Show(AdUnit());
    return;
  }
  if (noAdsUIE) noAdsUIE->Show();
  LoadRewardedAd();
  // No video opens for this request, so none can be closed early.
  videoForceClosedAction = nullptr;
  // Emptied before the call, so a new request made inside the callback keeps the callbacks it
  // stores.
  std::exchange(videoLoadFaildAction, nullptr)();
}

void Admanager::ResetAdManager() {
  // sourceItemID stays, so a reward that arrives later is still recorded under its placement.
  rewardAction = videoLoadFaildAction = videoForceClosedAction = VideoLoadedOverrideAction = nullptr;
}

void Admanager::Update() {
  if (std::exchange(rewardedAdFailedToLoad, false)) {
    inAdsProcess = false;
    // A failure during a running lock starts no second one, so the first lock's end stands.
    if (canRequestAd) Run(LockAds());
    videoForceClosedAction = nullptr;
  }
  if (!std::exchange(rewardedAdClosed, false)) return;
  // Taken out whether or not the video paid. If the hidden event comes some frames after the
  // reward, Update runs a second time with inAdsProcess false, and must then find this callback
  // already emptied.
  const auto onForceClosed = std::exchange(videoForceClosedAction, nullptr);
  if (std::exchange(inAdsProcess, false)) {
    OnVideoAdClosed.Raise();
  } else {
    onForceClosed();
  }
}

engine::Sequence Admanager::LockAds() {
  canRequestAd = false;
  co_await Wait(*lockAdsDuration);
  canRequestAd = true;
}

void Admanager::Rewarded_OnAdLoadedEvent() {
  engine::Log::Info("Rewarded loaded");
  isRewardLoaded = true;
}

void Admanager::Rewarded_OnAdLoadFailedEvent() {
  engine::Log::Info("Rewarded load fail");
  isRewardLoaded = false;
  rewardedAdFailedToLoad = true;
}

void Admanager::Rewarded_OnAdHiddenEvent() {
  engine::Log::Info("Reward ad closed");
  rewardedAdClosed = true;
  isRewardLoaded = false;
}

void Admanager::Rewarded_OnAdReceivedRewardEvent() {
  // Setting both lets Update raise OnVideoAdClosed without waiting for the hidden event.
  rewardedAdClosed = inAdsProcess = true;
  isRewardLoaded = false;
  std::exchange(rewardAction, nullptr)();
  engine::Log::Info("Reward ad received");
  OnRecordRewarded.Raise(sourceItemID);
  Networking::NetworkManager::Instance->SaveTrackedData(
      Networking::NetworkRequestData().AddNumber("RewardedVideos", 1),
      LogAnswer(this, "Failed to save player tracked data.", "Successfuly saved RewardedVideos."));
  LoadRewardedAd();
}

void Admanager::EnableConsent() {
  // Repeated calls send nothing. Both flags start false, so the first choice is passed on
  // whichever it is.
  if (std::exchange(consentEnabled, true)) return;
  consentDisabled = false;
  Videos().SetUserConsent(true);
  Videos().SetDataProcessing({});
}

void Admanager::DisableConsent() {
  if (std::exchange(consentDisabled, true)) return;
  consentEnabled = false;
  Videos().SetUserConsent(false);
  Videos().SetDataProcessing({.options = {"LDU"}, .country = 1, .state = 1000});
}

void Admanager::ShowMediationTestSuite() { Videos().ShowDebugger(); }
