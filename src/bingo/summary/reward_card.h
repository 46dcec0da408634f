#pragma once

#include "engine/scene/component.h"

namespace ui {
class Element;
class Text;
}  // namespace ui

/// One line of the round summary, which swells while its reward is counted.
class RewardCard final : public engine::Component {
 public:
  /// The postfix is a translation key, such as " Coins".
  void SetData(int reward, const std::string& rewardPostfix);
  void Highlight();
  void Dehighlight(bool immediate);

 private:
  Field<ui::Text> rewardText{this, "rewardText"};
  Field<ui::Element> cardUIE{this, "cardUIE"};
  Field<ui::Element> highlightUIE{this, "highlightUIE"};
  SequenceHandle scaling;
};
