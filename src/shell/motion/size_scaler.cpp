/*
 * Animates the node's scale from its value at the call to the x and y of the target, so a call
 * made halfway through continues from the current size.
 */
#include "shell/motion/size_scaler.h"

#include "engine/loading/registration.h"

namespace {

const engine::Registration<SizeScaler> kRegistration("SizeScaler");

}  // namespace

void SizeScaler::StartScaling(engine::Vec3 newScale, float duration, engine::Curve animCurve) {
  const engine::Vec2 from = GetNode().Scale();
  const engine::Vec2 to(newScale.x, newScale.y);
  scalingEnum = Run(engine::Animate(duration, [this, from, to, curve = std::move(animCurve)](float t) {
    // Clamping removes overshoot: a curve value of 1.2 counts as 1. The last step sets the target
    // exactly, whatever the curve ends on.
    GetNode().SetScale(t < 1 ? engine::Lerp(from, to, engine::Clamp01(curve.Evaluate(t))) : to);
  }));
}
