#pragma once

#include "engine/scene/component.h"

class Quest;
class QuestsManager;
namespace ui {
class Element;
class Image;
class Text;
}  // namespace ui

/// One row of the quest popup: what a quest asks, how far it has come and what it pays.
class QuestSlot final : public engine::Component {
 public:
  void Initialize(Quest& quest);
  void UpdateProgress(int currentAmount);
  void SetAsClaimed();
  /// The claim button's action.
  void ClaimReward();
  void ChangeVisibility(bool visible, bool immediate);
  /// Moves the row into `rt`, which it then fills.
  void PlaceOnRect(Node& rt);

  void SetManager(QuestsManager& manager);
  bool IsInitialized() const { return initialized; }
  Ref<ui::Image> GetRewardIconImage() const;

 private:
  /// Writes the quest's texts in the player's language.
  void ShowTexts();
  void ShowProgress(int currentAmount);

  Field<ui::Element> myUIEG{this, "myUIEG"};
  Field<ui::Image> iconIMG{this, "iconIMG"};
  Field<ui::Text> titleTXT{this, "titleTXT"};
  Field<ui::Text> descriptionTXT{this, "descriptionTXT"};
  Field<ui::Text> progressTXT{this, "progressTXT"};
  Field<ui::Image> progressBar{this, "progressBar"};
  Field<Node> myRT{this, "myRT"};
  Field<Node> rewardObject{this, "rewardObject"};
  Field<ui::Image> rewardIconIMG{this, "rewardIconIMG"};
  Field<ui::Text> rewardNameTXT{this, "rewardNameTXT"};
  Field<ui::Text> rewardAmountTXT{this, "rewardAmountTXT"};
  Field<Node> claimButton{this, "claimButton"};
  Field<ui::Image> claimRewardIconIMG{this, "claimRewardIconIMG"};
  Field<ui::Text> claimRewardAmountTXT{this, "claimRewardAmountTXT"};
  Field<ui::Element> claimedUIEG{this, "claimedUIEG"};

  Ref<QuestsManager> myManager;
  Ref<Quest> myQuest;
  int requiredAmount = 0;
  bool initialized = false;
  bool listening = false;
};
