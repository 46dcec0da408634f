#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ui {
class Element;
}

/// Keeps one rewarded video loaded, plays it when a feature asks, and hands the feature its reward.
/// One lives for the whole run.
class Admanager final : public engine::Component {
 public:
  /// The placements; `ToString` gives the name that a request carries.
  enum class RewardType {
    CoinRewarded,
    FlowerRewarded,
    ExtraDailySpin,
    PowerupRewarded,
    CardPackRewarded,
    DoublePayment,
    DailyAds,
    LevelUp
  };

  static inline engine::Ref<Admanager> Instance;

  /// Raised with the placement's name after every paid video.
  engine::Event<const std::string&> OnRecordRewarded;
  /// Raised in the frame after a video that paid its reward.
  engine::Event<> OnVideoAdClosed;

  /// Replaces any earlier request. One of the first three callbacks runs, once: when the video pays, at once
  /// when there is no video (`noAdsUIE` is then shown too), or in the frame after it was closed early.
  void ShowRewardedAd(engine::Callback<> onRewardAction, engine::Callback<> onVideoLoadFaild,
                      engine::Callback<> onVideoForceClosed, std::string rewardType,
                      engine::Ref<ui::Element> noAdsUIE = {}, engine::Callback<> onVideoLoadedOverride = {});
  /// Forgets the request's callbacks. A reward that still arrives is only counted.
  void ResetAdManager();
  void LoadRewardedAd();

  void EnableConsent();
  void DisableConsent();
  void ShowMediationTestSuite();

  bool isRewardLoaded = false;
  /// False for a while after a load failed.
  bool canRequestAd = false;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  void InitializeRewardedAds();
  Sequence LockAds();
  void Rewarded_OnAdLoadedEvent();
  void Rewarded_OnAdLoadFailedEvent();
  void Rewarded_OnAdReceivedRewardEvent();
  void Rewarded_OnAdHiddenEvent();

  Setting<float> lockAdsDuration{this, "lockAdsDuration", 10};

  engine::Callback<> rewardAction, videoLoadFaildAction, videoForceClosedAction, VideoLoadedOverrideAction;
  std::string sourceItemID;
  bool rewardedAdFailedToLoad = false, inAdsProcess = false, rewardedAdClosed = false;
  bool consentEnabled = false, consentDisabled = false;
};

std::string ToString(Admanager::RewardType placement);
