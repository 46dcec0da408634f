#pragma once

#include "engine/scene/component.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

/// A level badge with its experience bar: in the header and on the notices of locked rooms.
class LevelProgressSlot final : public engine::Component {
 public:
  /// Unless `immediate`, the bar fills over half a second; a full one then shows the player's new level.
  void SetData(int level, int xp, int levelMaxXP, bool immediate);
  /// The level and the fill alone, at once.
  void SetData(int level, int xp, int levelMaxXP);

 private:
  Sequence Fill(int xp, int levelMaxXP);
  void ShowExperience(int xp, int levelMaxXP);

  Field<ui::Text> levelTXT{this, "levelTXT"};
  Field<ui::Text> xpProgressTXT{this, "xpProgressTXT"};
  Field<ui::Image> xpBar{this, "xpBar"};
  SequenceHandle filling;
};

/// How much of a bar `amount` out of `total` fills; nothing when there is no total.
inline float FilledShare(int amount, int total) { return total > 0 ? float(amount) / float(total) : 0; }
