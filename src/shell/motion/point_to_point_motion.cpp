/*
 * Runs one coroutine per flight: hide, wait, place at the start, show, pause, fly. Both GoTo
 * overloads start it and differ only in whether the wait comes before or after the icon is shown.
 */
#include "shell/motion/point_to_point_motion.h"

#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/ui/image.h"

namespace {

using engine::Vec2;

const engine::Registration<PointToPointMotion> kRegistration("PointToPointMotion");

constexpr float kPauseAtStart = 0.2F;
constexpr float kHideFrom = 0.9F;

}  // namespace

void PointToPointMotion::GoTo(Ref<Node> startScreenPoint, Vec2 endScreenPos, float startAfter,
                              float duration) {
  motionEnum = Run(Moving(std::move(startScreenPoint), endScreenPos, startAfter, duration, false));
}

// The overload alone selects the visible wait; the flag's value is ignored, so passing false
// changes nothing.
void PointToPointMotion::GoTo(Ref<Node> startScreenPoint, Vec2 endScreenPos, float startAfter, float duration,
                              bool /*animateAfterVisible*/) {
  motionEnum = Run(Moving(std::move(startScreenPoint), endScreenPos, startAfter, duration, true));
}

ui::Image& PointToPointMotion::icon() const { return *Ref<ui::Image>(GetNode().Get<ui::Image>()); }

engine::Sequence PointToPointMotion::Moving(Ref<Node> startPoint, Vec2 end, float startAfter, float duration,
                                            bool waitVisibly) {
  const Ref<ui::Element> myUIE = GetNode().Get<ui::Element>();
  myUIE->ChangeVisibility(false, waitVisibly);
  if (!waitVisibly) co_await Wait(startAfter);
  // Read after a hidden wait but before a visible one, so a start node that moves during a hidden
  // wait is still met where it is.
  const Vec2 start = startPoint ? startPoint->Position() : Vec2();
  GetNode().SetPosition(start);
  myUIE->ChangeVisibility(true, waitVisibly);
  if (waitVisibly) co_await Wait(startAfter);
  co_await Wait(kPauseAtStart);
  co_await engine::Animate(duration, [&](float t) {
    if (t < 1) GetNode().SetPosition(engine::Lerp(start, end, t));
    // A flight of 1 s hides the icon after 0.9 s. The last step, at t = 1, also passes this test,
    // so a long frame can't skip the hiding.
    if (t > kHideFrom) myUIE->Hide();
  });
}
