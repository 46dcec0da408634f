/*
 * Follows a press through two states: swipePotential until the finger has moved far enough, then
 * swiping until it lifts. Update polls the pointer and raises the events, and Finish decides
 * whether the swipe counted.
 */
#include "shell/scrolling/swipe_area.h"

#include "engine/loading/registration.h"
#include "engine/system/application.h"

namespace {

const engine::Registration<SwipeArea> kRegistration("SwipeArea");

float Direction(float distance, float threshold) {
  return distance > threshold ? 1 : (distance < -threshold ? -1 : 0);
}

}  // namespace

void SwipeArea::OnPossibleDrag(const ui::Touch& touch) {
  swipeStartPos = touch.position;
  swipePotential = true;
  SwipeStarted.Raise();
}

void SwipeArea::Update() {
  if (!swipePotential && !swiping) return;
  const float threshold = Threshold * engine::Application::CanvasSize().x;
  SwipeVector = ui::Input::Position() - swipeStartPos;
  // Once begun, a swipe stays one even if the finger returns to its start. On a canvas 1000 wide,
  // a threshold of 0.05 means 50 units.
  swiping = swiping || engine::Length(SwipeVector) > threshold;
  swipePotential = !swiping && ui::Input::IsDown();
  if (!swiping) return;
  Swiping.Raise({SwipeVector, 0});
  if (!ui::Input::IsDown()) Finish(threshold);
}

void SwipeArea::Finish(float threshold) {
  swiping = false;
  if (engine::Length(SwipeVector) <= ActionThreshold * engine::Application::CanvasSize().x) {
    SwipeFailed.Raise();
    return;
  }
  // Each axis is tested against the smaller threshold. On that canvas, with both axes enabled, a
  // swipe of (310, -60) is longer than 300 and gives (1, -1, 0).
  SwipeDone.Raise({Horizontal ? Direction(SwipeVector.x, threshold) : 0,
                   Vertical ? Direction(SwipeVector.y, threshold) : 0, 0});
}
