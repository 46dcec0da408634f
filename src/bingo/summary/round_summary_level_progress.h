#pragma once

#include "engine/scene/component.h"

namespace ui {
class Element;
class Image;
class Slider;
class Text;
}  // namespace ui

/// The summary's experience bar, between the badges of this level and the next.
class RoundSummaryLevelProgress final : public engine::Component {
 public:
  /// Unless `immediate`, the bar fills; when it runs full it starts over at the player's new level, with
  /// `remainingEXP`.
  void SetData(int level, int xp, int levelMaxXP, bool immediate, int remainingEXP);
  /// Moves the picture to the end of the fill. It hides near the ends, where the badges are.
  void setProfileSlider();

 private:
  Sequence Filling(int xp, int levelMaxXP, int remainingEXP);
  void SetFill(float fill);
  void CountTo(ui::Text& text, int number);

  Field<ui::Text> currentLevelTXT{this, "currentLevelTXT"};
  Field<ui::Text> nextLevelTXT{this, "nextLevelTXT"};
  Field<ui::Text> currentXpTXT{this, "currentXpTXT"};
  Field<ui::Text> nextXpTXT{this, "nextXpTXT"};
  Field<ui::Image> xpBar{this, "xpBar"};
  Field<ui::Slider> profilePicSlider{this, "profilePicSlider"};
  Field<ui::Element> ProfileSliderUIE{this, "ProfileSliderUIE"};
  SequenceHandle filling;
};
