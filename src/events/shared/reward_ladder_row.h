#pragma once

#include "engine/menus/ui_element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// One row of an event's reward ladder: a round's number and rewards, claimed, current or locked. Both event
/// reward popups use it.
class ClickerGameEventRewardItem final : public engine::Component {
 public:
  void LockReward();
  void ClaimAll();
  /// The row of a finished round; the round just finished (`currentRound` = i + 1) animates unless `push`.
  void ClaimedReward(int i, int currentRound, bool push);
  /// The round being played; animates its unlocking unless `push`.
  void CurrentReward(int currentRound, bool push);
  void ChangeAlpha(float a);
  /// Writes `reward` into label `index`; an index past the labels is ignored.
  void CurrencyText(int reward, int index);
  void SetIndex(int number);
  int LabelCount() const { return int(rewardText.size()); }

 private:
  Sequence AnimatingClaim();
  Sequence AnimatingCurrent();

  Field<ui::Text> rewardIndexText{this, "rewardIndexText"};
  Fields<ui::Text> rewardText{this, "rewardText"};
  Field<ui::Element> tickImage{this, "tickImage"};
  Field<ui::Element> lockImage{this, "lockImage"};
  Field<ui::Element> lockBG{this, "lockBG"};
  Field<ui::Element> shine{this, "shine"};
  Field<ui::Element> numberImage{this, "numberImage"};
  Field<ui::Image> bgImage{this, "bgImage"};
  Setting<engine::Picture> claimedBg{this, "claimedBg"};
  SequenceHandle animation;
};

/// Gives the first `count` rows of a ladder their looks for `currentRound`: claimed before it, current at it,
/// locked after it.
void ShowLadder(const engine::Fields<ClickerGameEventRewardItem>& rows, int count, int currentRound,
                bool push);
