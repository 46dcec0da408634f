#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "player/level/level_rules.h"
#include "shell/analytics/quorin_analytics_manager.h"

class RewardedVideoContainer;
namespace ui {
class Element;
class Image;
class Popup;
class Text;
}  // namespace ui

/// Pays a finished level's rewards, shows them, and offers a video that pays them again.
class LevelUpPopup final : public engine::Component {
 public:
  /// Pays at once and queues the popup. Level-ups that come while it is up show one after another, each
  /// with its own rewards.
  void ShowLevelUpPopup(int newLevel, const LevelRewards& finishedLevelRewards);
  void RequestToWatchLevelupAd();

 private:
  void Start() override;
  /// Fills the popup with the first waiting level-up and queues it.
  void PresentNext();
  void InitializeRewardsHolders();
  void OnPopupShow();
  /// Everything but the card pack, which is never paid twice.
  void Pay(const LevelRewards& paid, const Source& source);
  void OnVideoRewarded();
  void CountUpDoubledRewards();
  /// Flies what has already been paid to the header; every close of the popup runs it.
  void LevelUpRewardAnimation();

  Field<ui::Popup> levelUpPUP{this, "levelUpPUP"};
  Field<ui::Text> levelUpPUPNewLevel{this, "levelUpPUPNewLevel"};
  Field<ui::Text> levelUpPUPCoinsReward{this, "levelUpPUPCoinsReward"};
  Field<ui::Text> levelUpPUPFlowersReward{this, "levelUpPUPFlowersReward"};
  Field<ui::Text> levelUpPUPPowerupsReward{this, "levelUpPUPPowerupsReward"};
  Field<ui::Text> levelUpPUPPacksReward{this, "levelUpPUPPacksReward"};
  Field<Node> CoinsHolder{this, "CoinsHolder"};
  Field<Node> FlowersHolder{this, "FlowersHolder"};
  Field<Node> PowerupsHolder{this, "PowerupsHolder"};
  Field<Node> PacksHolder{this, "PacksHolder"};
  /// The kind of pack that the level gives.
  Field<ui::Image> PacksRewardIMG{this, "PacksRewardIMG"};
  /// One in each holder.
  Fields<ui::Element> RewardsUIE{this, "RewardsUIE"};
  Field<RewardedVideoContainer> levelUpAdVideo{this, "levelUpAdVideo"};
  Field<ui::Element> NormalCollectBTN{this, "NormalCollectBTN"};
  Field<ui::Element> AdAvaliableHolder{this, "AdAvaliableHolder"};
  Setting<engine::Color> levelUpPUPRewardsNormalColor{this, "levelUpPUPRewardsNormalColor"};
  Setting<float> levelUpRewardsShowAfter{this, "levelUpRewardsShowAfter", 0.25F};

  struct LevelUp {
    int level = 0;
    LevelRewards rewards;
  };
  /// Paid, and not yet shown; the front one is on the popup while `presenting`.
  std::deque<LevelUp> waiting;
  bool presenting = false;
  /// The rewards on the popup.
  LevelRewards rewards;
  bool levelUpVideoWatched = false;
};
