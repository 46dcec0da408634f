#pragma once

#include "engine/scene/component.h"
#include "engine/ui/input.h"

using Vector3Event = engine::Event<engine::Vec3>;

/// Turns touches inside its node, also those that start on a button there, into swipes. Vectors are in canvas
/// space, so a swipe downwards has a positive y.
class SwipeArea final : public engine::Component, public ui::TouchHandler {
 public:
  /// A press inside the area; and a swipe that was let go too early.
  engine::Event<> SwipeStarted, SwipeFailed;
  /// Each frame of a swipe, the way from the press; and its direction, with x and y each -1, 0 or 1.
  Vector3Event Swiping, SwipeDone;

  bool TakesDrags() const override { return true; }

 private:
  void Update() override;
  void OnPossibleDrag(const ui::Touch& touch) override;
  void Finish(float threshold);

  Setting<bool> Vertical{this, "Vertical", true};
  Setting<bool> Horizontal{this, "Horizontal", true};
  /// Shares of the screen's width: what turns a press into a swipe, and what makes a swipe count.
  Setting<float> Threshold{this, "Threshold", 0.05F};
  Setting<float> ActionThreshold{this, "ActionThreshold", 0.3F};
  engine::Vec2 swipeStartPos{}, SwipeVector{};
  bool swipePotential = false, swiping = false;
};
