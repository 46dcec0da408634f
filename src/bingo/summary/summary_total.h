#pragma once

#include "engine/scene/component.h"

namespace ui {
class Text;
}  // namespace ui

/// One counter in the summary's row of totals, and the place that its trails fly to.
class SummaryTotal final : public engine::Component {
 public:
  /// At once, at rest.
  void Set(int number);
  /// The counts start when a trail launched now arrives.
  void Count(int from, int to);
  /// Nothing happens for an amount of 0.
  void Add(int amount);
  const Node& TrailEnd() const { return *icon; }

 private:
  void OnDisable() override { ResetTextVisuals(); }
  /// A count that is cut short leaves its text swollen and green.
  void ResetTextVisuals();

  Field<ui::Text> text{this, "text"};
  Field<Node> icon{this, "icon"};
  Setting<engine::Color> totalRewardTextNormalColor{this, "totalRewardTextNormalColor"};
  /// Where the latest count ends.
  int total = 0;
};
