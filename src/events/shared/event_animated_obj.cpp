#include "events/shared/event_animated_obj.h"

#include <algorithm>

#include "engine/loading/registration.h"
#include "engine/system/time.h"

namespace {

const engine::Registration<EventAnimatedObj> kRegistration("EventAnimatedObj");

}  // namespace

void EventAnimatedObj::GoToEvent(Ref<Node> startScreenPoint, engine::Vec2 endScreenPos, float startAfter,
                                 float duration) {
  myUIE->HideImmediate();
  moving = true;
  const engine::Vec2 start = startScreenPoint ? startScreenPoint->Position() : engine::Vec2();
  icon->GetNode().SetPosition(start);
  icon->GetNode().SetScale(1);
  myUIE->ShowImmediate();
  motionEnum = Run(Motion(start, endScreenPos, startAfter, duration));
}

engine::Sequence EventAnimatedObj::Motion(engine::Vec2 start, engine::Vec2 end, float startAfter,
                                          float duration) {
  co_await Wait(startAfter);
  Node& node = icon->GetNode();
  co_await engine::Animate(std::max(duration, 0.0F),
                           [&](float t) { node.SetPosition(start + (end - start) * t); });
  if (myUIE->Visible()) {
    node.SetScale(0);
    myUIE->HideImmediate();
  }
  moving = false;
}
