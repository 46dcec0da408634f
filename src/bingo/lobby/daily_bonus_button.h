#pragma once

#include "engine/scene/component.h"

namespace ui {
class Element;
class Text;
}  // namespace ui

/// The lobby's daily bonus medal: it sparkles while there is something to claim, and else counts down to the
/// next flower.
class DailyBonusButton final : public engine::Component {
 public:
  /// Follows the state of the daily bonus. The countdown runs only while the medal is on screen.
  void Refresh();
  void Highlight();
  void StopCountdown() { countdown.Stop(); }

 private:
  void Start() override;
  void OnDailyRewardDataUpdated() { Refresh(); }
  void Show(bool claimable, bool counting);
  Sequence CountingDown();

  Field<Node> DailyBonusBTN{this, "DailyBonusBTN"};
  Field<Node> dailyBonusTimerPlate{this, "dailyBonusTimerPlate"};
  Field<ui::Text> dailyBonusTimer{this, "dailyBonusTimer"};
  Field<Node> dailyBonusClaimBTN{this, "dailyBonusClaimBTN"};
  Fields<ui::Element> dailyBonusBulbs{this, "dailyBonusBulbs"};
  SequenceHandle countdown;
};
