#pragma once

#include "engine/scene/component.h"

namespace Networking {
class NetworkData;
}
namespace ui {
class Button;
class Element;
class Text;
}  // namespace ui

/// The lobby's video that pays a few coins, a limited number of times a day.
class CoinsVideoButton final : public engine::Component {
 public:
  /// Takes the server's terms, and starts a new day if one has passed.
  void ReadSettings(const Networking::NetworkData& settings);
  void Play();
  /// The button goes when none is left.
  void ShowRemaining(int remainingVideos);

 private:
  void StartNewDayIfDue();
  void Pay();
  void Refresh() { ShowRemaining(maxVideosPerDay - watchedVideos); }

  Field<ui::Button> rewardedVideoBTN{this, "rewardedVideoBTN"};
  Field<ui::Element> noAdsUIE{this, "noAdsUIE"};
  Field<ui::Text> availableVideosCountTXT{this, "availableVideosCountTXT"};
  Field<ui::Text> videoCoinRewardTXT{this, "videoCoinRewardTXT"};
  int maxVideosPerDay = 4, videoCoinReward = 2, watchedVideos = 0;
};
