#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "meta/missions/mission_rules.h"

namespace ui {
class Button;
class Element;
class Image;
class Text;
}  // namespace ui

/// One reward shown on a milestone.
class MileStoneReward final : public engine::Component {
 public:
  void InitializeReward(const std::string& rewardName, int amount);

  int rewardAmount = 0;
  std::string rewardType;

 private:
  Field<ui::Image> rewardIMG{this, "rewardIMG"};
  Field<ui::Text> rewardAmountTXT{this, "rewardAmountTXT"};
};

/// A step on the mission's track: once enough items are collected, its rewards can be claimed once.
class MissionMileStone final : public engine::Component {
 public:
  void InitializeMileStone(const std::vector<MileStoneRewardData>& mileStoneRewardsList, bool _isClaimed,
                           int _mileStoneIndex);
  void UpdateClaimState(bool claiming);
  /// The claim button's action: pays every reward, once.
  void ClaimMileStoneRewards();
  int GetRequiredAmount() const { return *requiredAmount; }
  int MileStoneIndex() const { return mileStoneIndex; }

  bool isRewardsClaimed = false;

 private:
  Sequence AutoDaubReward();

  Setting<int> requiredAmount{this, "requiredAmount"};
  Field<Node> blackLayer{this, "blackLayer"};
  Field<Node> autoDaubRewardImage{this, "autoDaubRewardImage"};
  Field<Node> autoDaubRewardDestination{this, "autoDaubRewardDestination"};
  Fields<MileStoneReward> Rewards{this, "Rewards"};
  Field<Node> rewardsGO{this, "rewardsGO"};
  Field<ui::Element> claimedMarkGO{this, "claimedMarkGO"};
  Field<ui::Button> claimButton{this, "claimButton"};
  Field<ui::Text> requiredAmountTXT{this, "requiredAmountTXT"};

  std::vector<MileStoneRewardData> paidRewards;
  int mileStoneIndex = 0;
  SequenceHandle autoDaubAnimation;
};
