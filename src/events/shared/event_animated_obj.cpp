#include "events/shared/event_animated_obj.h"

#include <algorithm>

#include "engine/loading/registration.h"
#include "engine/system/time.h"

namespace {
const engine::Registration<EventAnimatedObj> kRegistration("EventAnimatedObj");
}  // namespace

void EventAnimatedObj::GoToEvent(Ref<Node> startScreenPoint, engine::Vec2 endScreenPos, float startAfter,
                                 float duration) {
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
  co_await Wait(startAfter);
  Node& node = iconImage->GetNode();
  for (double begun = engine::Time::Now();;) {
    const float t =
        duration > 0 ? std::clamp(float(engine::Time::Now() - begun) / duration, 0.0F, 1.0F) : 1.0F;
    node.SetPosition(start + (end - start) * t);
    if (t >= 1) break;
    co_await Wait(0);
  }
  if (myUIE->Visible()) {
    node.SetScale(0.0F);
    myUIE->HideImmediate();
  }
  moving = false;
}
