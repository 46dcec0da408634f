#pragma once

#include "engine/scene/component.h"
#include "engine/ui/input.h"

namespace ui {

/// Shows a part of its first child, which the player drags and flings. The child is as large as its own size
/// or its layout needs, and at least as large as the view. Give the view `clip="true"` to cut off the rest.
class ScrollView : public engine::Component, public TouchHandler {
 public:
  /// On each axis, 0 at the left or top end and 1 at the other; beyond them while overstretched.
  engine::Vec2 NormalizedPosition() const;
  /// Also ends the glide.
  void SetNormalizedPosition(engine::Vec2 position);
  /// How fast the content moves, in canvas units a second.
  engine::Vec2 Velocity() const { return velocity; }
  void SetAxes(bool allowHorizontal, bool allowVertical);
  bool IsDragging() const { return dragging; }
  /// Scrolls just far enough to show a node of the content.
  void Reveal(const Node& node);

  void Arrange(engine::Vec2 size) override;
  bool TakesDrags() const override { return horizontal || vertical; }

 protected:
  void Update() override;
  void OnDisable() override;
  void OnPossibleDrag(const Touch& touch) override;
  void OnBeginDrag(const Touch& touch) override;
  void OnDrag(const Touch& touch) override;
  void OnEndDrag(const Touch& touch) override;
  void OnWheel(float notches) override;

 private:
  engine::Vec2 ContentSize(engine::Vec2 viewSize) const;
  engine::Vec2 Range() const;
  engine::Vec2 Axes() const { return {*horizontal, *vertical}; }
  void SetOffset(engine::Vec2 value);

  Setting<bool> horizontal{this, "horizontal"};
  Setting<bool> vertical{this, "vertical"};
  /// The share of its speed that a glide keeps after one second; 0 for no glide.
  Setting<float> inertia{this, "inertia", 0.05F};
  Setting<bool> elastic{this, "elastic", true};
  engine::Vec2 offset{}, offsetLastFrame{}, velocity{};
  bool dragging = false;
};

/// A horizontal scroll view that comes to rest on one of its content's children, the panels.
class ScrollSnap final : public ScrollView {
 public:
  engine::Event<int> onPanelChanged;

  int PanelCount() const { return GetNode().ChildCount() > 0 ? GetNode().Child(0).ChildCount() : 0; }
  int CurrentPanel() const { return panel; }
  /// Glides there; the index is clamped to the panels.
  void GoToPanel(int index);

 private:
  void Awake() override { SetAxes(true, false); }
  void OnBeginDrag(const Touch& touch) override;
  void OnEndDrag(const Touch& touch) override;
  void OnWheel(float notches) override { GoToPanel(panel + (notches < 0 ? 1 : -1)); }

  int panel = 0;
  SequenceHandle gliding;
};

}  // namespace ui
