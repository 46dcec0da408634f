#pragma once

#include "engine/effects/curve.h"
#include "engine/menus/menu.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "meta/rewards/reward_types.h"
#include "store/ads/rewarded_video_container.h"

/// The daily wheel: draws a slot by the settings' rates, turns until that slot is under the pointer, and pays
/// it.
class SpinningWheel final : public engine::Component {
 public:
  using RewardData = WheelRewardData;

  /// An extra spin, earned by a video, leaves the day's free one alone.
  void Spin(bool isExtraSpin);
  void RequestToWatchExtraSpinVideo();
  void CloseSpin();

 private:
  void Start() override;
  void OnPlayerLogin(bool explicitLinking);
  void Initialize();
  void OnHidden();
  void OnExtraSpinEarned();
  /// -1 when the settings give no slot a fair draw.
  int DrawSlot() const;
  Sequence Spinning(int winner, bool isExtraSpin);
  void SetSpinning(bool value);
  void ShowButtons();
  void GivePlayerReward(const RewardData& prize);
  void BulbOnOff(bool isOn);

  Field<ui::Popup> myPUP{this, "myPUP"};
  Field<Node> wheel{this, "wheel"};
  /// One of each for every slot.
  Fields<ui::Image> slotIcons{this, "IconIMG"};
  Fields<ui::Text> slotCounts{this, "countTXT"};
  Fields<ui::Image> wheelBulbs{this, "bulb"};
  Setting<engine::Picture> bulbLightOn{this, "bulbLightOn"};
  Setting<engine::Picture> bulbLightOff{this, "bulbLightOff"};
  Setting<float> spinningDuration{this, "spinningDuration", 4};
  Setting<engine::Curve> spinningCurve{this, "spinningCurve"};
  Setting<float> angleBetweenSlots{this, "angleBetweenSlots", 30};

  /// Both mark the winning slot before its prize is shown.
  Field<Node> frameHighlighter{this, "frameHighlighter"};
  Field<ui::Element> rewardUIEG{this, "rewardUIEG"};
  Field<ui::Element> giveRewardObjects{this, "giveRewardObjects"};
  Field<ui::Image> finalRewardIcon{this, "finalRewardIcon"};
  Field<ui::Text> finalRewardName{this, "finalRewardName"};
  Field<ui::Text> finalRewardAmount{this, "finalRewardAmount"};

  Field<Node> touchBlocker{this, "touchBlocker"};
  Field<ui::Button> spinButton{this, "spinButton"};
  Field<RewardedVideoContainer> ExtraSpinRewardedVideo{this, "ExtraSpinRewardedVideo"};
  Field<ui::Button> closeBtn{this, "closeBtn"};

  /// One for every slot, or none when the settings have none.
  std::vector<RewardData> rewardsData;
  bool isSpinning = false;
  SequenceHandle spin;
};
