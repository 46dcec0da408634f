/*
 * Runs one icon flight at a time: GoToEvent places the icon and starts Flying, which moves it in a
 * straight line, hides it and clears `moving`.
 */
#include "events/shared/event_animated_obj.h"

#include "engine/loading/registration.h"
#include "shell/foundations/compact_couroutines.h"

namespace {
const engine::Registration<EventAnimatedObj> kRegistration("EventAnimatedObj");
}  // namespace

void EventAnimatedObj::GoToEvent(Ref<Node> startScreenPoint, engine::Vec2 endScreenPos, float startAfter,
                                 float duration) {
  // Stops the earlier flight first, or its end would hide the icon and clear `moving` during the
  // new one.
  motionEnum = {};
  myUIE->HideImmediate();
  moving = true;
  const engine::Vec2 start = startScreenPoint ? startScreenPoint->Position() : engine::Vec2();
  Node& node = iconImage->GetNode();
  node.SetPosition(start);
  node.SetScale(1.0F);
  myUIE->ShowImmediate();
  motionEnum = Run(Flying(start, endScreenPos, startAfter, duration));
}

engine::Sequence EventAnimatedObj::Flying(engine::Vec2 start, engine::Vec2 end, float startAfter,
                                          float duration) {
  co_await CompactCouroutines::StartCompactCouroutine(startAfter, duration, [this, start, end](float t) {
    // At t = 0.5 the icon is halfway.
    iconImage->GetNode().SetPosition(start + (end - start) * t);
  });
  if (myUIE->Visible()) {
    iconImage->GetNode().SetScale(0.0F);
    myUIE->HideImmediate();
  }
  moving = false;
}
