/*
 * Flies a particle trail between two fixed points and lends such trails from a pool.
 * GoToDestination reads both positions at the call and starts Going, which jumps to the start,
 * flies, and then handles the arrival.
 */
#include "shell/motion/trail_motion.h"

#include "engine/effects/particle_system.h"
#include "engine/effects/trail_renderer.h"
#include "engine/loading/registration.h"

namespace {

using engine::Vec2;

const engine::Registration<TrailMotion> kTrail("TrailMotion");
const engine::Registration<TrailMotionPool> kPool("TrailMotionPool");

constexpr float kLingerSeconds = 0.5F;

}  // namespace

engine::Sequence JumpWithoutTrail(engine::Ref<engine::Node> head, Vec2 place,
                                  engine::Ref<engine::TrailRenderer> trail) {
  head->SetPosition(place);
  // Clearing after the move drops the stretch between the old place and the new one.
  trail->Clear();
  co_await engine::NextFrame();
}

engine::Sequence FlyEasingIn(engine::Ref<engine::Node> node, Vec2 end, float seconds) {
  const Vec2 start = node->Position();
  // Squaring t gives the slow start: after half the time the node has covered a quarter of the
  // way.
  co_await engine::Animate(seconds, [&](float t) { node->SetPosition(engine::Lerp(start, end, t * t)); });
}

void TrailMotion::GoToDestination(const Node* startPoint, const Node& dest, float travelDuration,
                                  bool explodeOnArrival, OnArrival onArrival) {
  // Positions are copied here, so nodes that move later don't bend the flight.
  const Vec2 start = (startPoint ? *startPoint : GetNode()).Position();
  goingEnum = Run(Going(start, dest.Position(), travelDuration, explodeOnArrival, std::move(onArrival)));
}

engine::Sequence TrailMotion::Going(Vec2 start, Vec2 end, float travelDuration, bool explodeOnArrival,
                                    OnArrival onArrival) {
  trailPS->Play();
  co_await JumpWithoutTrail(GetNode(), start, trailRen);
  co_await FlyEasingIn(GetNode(), end, travelDuration);
  if (explodeOnArrival) destinationCelebPS->Emit(celebrationParticlesCount);
  trailPS->Stop();
  onArrival();
  co_await Wait(kLingerSeconds);
}

TrailMotion& TrailMotionPool::GetOne() {
  // Wraps on entry: three trails are lent as 0, 1, 2, 0. The pool must hold at least one.
  if (curIndex >= pool.Count()) curIndex = 0;
  return *pool[curIndex++];
}
