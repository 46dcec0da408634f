/*
 * Pulses an object by scaling it along a curve, up to 1.5 times its size, and then eases it back
 * to 1.
 */
#include "bingo/hidden/hog_object.h"

#include "engine/loading/registration.h"

namespace {

const engine::Registration<HOGObject> kRegistration("HOGObject");

constexpr float kPulseSeconds = 1.5F;
constexpr float kPulseGrowth = 0.5F;
constexpr float kSettleSeconds = 0.35F;

}  // namespace

// The curve is taken by value because the coroutine outlives the call that started it.
engine::Sequence HOGObject::Pulse(engine::Curve curve) {
  co_await engine::Animate(kPulseSeconds, [this, curve](float t) {
    GetNode().SetScale(1 + kPulseGrowth * engine::Clamp01(curve.Evaluate(t)));
  });
  // The start is read when the first part has ended, so a curve ending at 0.4 settles from 1.2
  // without a jump.
  co_await engine::Animate(kSettleSeconds, [this, from = GetNode().Scale().x](float t) {
    GetNode().SetScale(engine::Lerp(from, 1.0F, t));
  });
}
