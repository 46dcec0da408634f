#pragma once

#include "store/ads/rewarded_video_container.h"

class RoundSummaryMenu;

/// The round summary's offer to pay the round a second time for a video, a few times a day.
class DoublePaymentVideo final : public engine::Component {
 public:
  DoublePaymentVideo();

  /// Shows or hides the video button, each with the skip button that goes with it.
  void Offer(bool offered);
  void RequestToWatchDoublePaymentVideo();

 private:
  void OnReward();

  Field<RoundSummaryMenu> roundSummary;
  Field<RewardedVideoContainer> SummaryDoublePaymentVideo{this, "SummaryDoublePaymentVideo"};
  Field<Node> SummaryPinkSkipBTN{this, "SummaryPinkSkipBTN"};
  Field<Node> SummaryGreenSkipBTN{this, "SummaryGreenSkipBTN"};
};
