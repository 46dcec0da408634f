/*
 * Builds timed sequences for won items, trails and counting numbers out of per-frame animations
 * and waits. The two item sequences share one reveal and flight and differ in their timing, and
 * the two scaling ones share the growth step before they vanish in their own way. Progress t runs
 * to 1, and the last frame sets the exact end state. Several sequences leave their objects hidden,
 * so they restore scale, alpha or angles at the start to let the same objects be used again.
 */
#include "shell/motion/animation_storage.h"

#include <cmath>

#include "engine/effects/particle_system.h"
#include "engine/menus/ui_element.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "shell/motion/trail_motion.h"

namespace {

using engine::Animate;
using engine::Clamp01;
using engine::Curve;
using engine::Lerp;
using engine::Node;
using engine::Ref;
using engine::Sequence;

// glowFrom is a share of the reveal, not a time; reveal, pause and flight are seconds. With text
// the whole takes 1 + 0.5 + 0.5 = 2 seconds, without it 0.8 + 0.25 + 0.25 = 1.3.
struct RevealTiming {
  float reveal, glowFrom, pause, flight, endScale;
};
constexpr RevealTiming kWithText{1, 0.5F, 0.5F, 0.5F, 0.5F};
constexpr RevealTiming kWithoutText{0.8F, 0.25F, 0.25F, 0.25F, 0.4F};

constexpr float kGrowSeconds = 1, kVanishSeconds = 0.25F;
constexpr float kTrailSeconds = 1;
constexpr int kTrailBurst = 30;
constexpr float kPulseRise = 0.4F, kPulseFall = 0.6F, kPulseScale = 1.2F;
constexpr engine::Color kPulseColor{0, 1, 0, 1};

// Ends at exactly 1 even if the curve does not, and cuts off any overshoot before that.
float ByCurve(const Curve& curve, float t) { return t < 1 ? Clamp01(curve.Evaluate(t)) : 1; }

// Works in double, so the difference of two ints cannot overflow and large counts stay exact at
// the end.
double Count(int from, int to, float t) { return from + (static_cast<double>(to) - from) * t; }

Sequence RevealAndFly(RevealTiming timing, Ref<Node> itemParent, Ref<Node> item, Ref<Node> destination,
                      Ref<ui::Element> textUIE, Ref<ui::Element> glowUIE, Curve scaleUp, Curve rotation) {
  // An earlier flight leaves the parent at scale 0.
  itemParent->SetScale(1);
  const engine::Vec2 start = itemParent->Position();
  co_await Animate(timing.reveal, [&](float t) {
    item->SetScale(ByCurve(scaleUp, t));
    // Starts turned away at 180 degrees and comes round to 0; a curve value of 0.5 stands edge-on
    // at 90.
    item->SetAngles({0, 180 * (1 - ByCurve(rotation, t)), 0});
    if (t > timing.glowFrom) glowUIE->Show();
  });
  if (textUIE) textUIE->Hide();
  co_await engine::Wait(timing.pause);
  glowUIE->Hide();
  co_await Animate(timing.flight, [&](float t) {
    // The destination is read every frame, so a moving one is still hit, while the start stays
    // fixed.
    itemParent->SetPosition(Lerp(start, destination->Position(), t * t));
    // Shrinks towards endScale and then vanishes on arrival. With an endScale of 0.5, halfway
    // through gives 1 - 0.5 * 0.25 = 0.875.
    itemParent->SetScale(t < 1 ? Lerp(1.0F, timing.endScale, t * t) : 0);
  });
}

Sequence Grow(Ref<Node> target, Curve curve) {
  co_await Animate(kGrowSeconds, [&](float t) {
    // Checked every frame, since the target may be empty or go away during the growth.
    if (target) target->SetScale(ByCurve(curve, t));
  });
}

}  // namespace

Sequence AnimationStorage::ItemWithGlowAndText(NodeRef itemParent, NodeRef item, NodeRef destination,
                                               ElementRef textUIE, ElementRef glowUIE, ParticlesRef startPS,
                                               Curve scaleUpAnimCurve, Curve rotationAnimCurve, TextRef txt,
                                               int txtCount) {
  itemParent->SetScale(1);
  if (textUIE) textUIE->Show();
  startPS->Play();
  if (txt) txt->SetNumber(txtCount);
  co_await RevealAndFly(kWithText, itemParent, item, destination, textUIE, glowUIE, scaleUpAnimCurve,
                        rotationAnimCurve);
}

Sequence AnimationStorage::ItemWithGlow(NodeRef itemParent, NodeRef item, NodeRef destination,
                                        ElementRef textUIE, ElementRef glowUIE, Curve scaleUpAnimCurve,
                                        Curve rotationAnimCurve) {
  co_await RevealAndFly(kWithoutText, itemParent, item, destination, textUIE, glowUIE, scaleUpAnimCurve,
                        rotationAnimCurve);
}

Sequence AnimationStorage::ScaleToNormalAndHideFade(NodeRef target, Ref<ui::Graphic> targetGraphic,
                                                    Curve scaleUpAnimCurve) {
  // The fade at the end of an earlier run leaves the graphic at alpha 0.
  targetGraphic->SetAlpha(1);
  co_await Grow(target, scaleUpAnimCurve);
  co_await Animate(kVanishSeconds, [&](float t) { targetGraphic->SetAlpha(1 - t * t); });
}

Sequence AnimationStorage::ScaleToNormalAndHideRotating(NodeRef target, Curve scaleUpAnimCurve) {
  // An earlier run ends edge-on at 90 degrees, where growth could not be seen.
  target->SetAngles({});
  co_await Grow(target, scaleUpAnimCurve);
  co_await Animate(kVanishSeconds, [&](float t) { target->SetAngles({0, 90 * t * t, 0}); });
}

Sequence AnimationStorage::MoveTrailToPoint(engine::Vec2 startingPoint, NodeRef trailHead,
                                            NodeRef targetPoint, ParticlesRef trailPS,
                                            ParticlesRef explosionPS, Ref<engine::TrailRenderer> trailRen) {
  trailHead->SetActive(true);
  // The head is moved to the start before the particles play, so they do not begin at its old
  // place.
  co_await JumpWithoutTrail(trailHead, startingPoint, trailRen);
  trailPS->Play();
  // The target's position is read once, so the flight does not follow a target that moves.
  co_await FlyEasingIn(trailHead, targetPoint->Position(), kTrailSeconds);
  explosionPS->Emit(kTrailBurst);
  trailPS->Stop();
}

Sequence AnimationStorage::IncreaseTextNumbers(float startAfter, TextRef textMesh, engine::Color normalColor,
                                               int startNumber, int endNumber, float duration) {
  co_await engine::Wait(startAfter);
  engine::Log::Info("TextName : " + textMesh->GetNode().Id() +
                    " EndNumberText : " + std::to_string(endNumber));
  bool peaked = false;
  co_await Animate(duration, [&](float t) {
    // Rounds up: from 10 to 20, t = 0.31 gives 13.1 and shows 14.
    textMesh->SetNumber(std::llround(std::ceil(Count(startNumber, endNumber, t))));
    // Between the rise and the fall the look stays as the last frame left it.
    if (t > kPulseRise && t <= kPulseFall) return;
    float pulse = t <= kPulseRise ? t / kPulseRise : (1 - t) / (1 - kPulseFall);
    // Frames may step over the top of the rise, so the first one after the hold shows the full
    // pulse once. The final frame is exempt, so that the text ends at its normal size and colour.
    // In the fall, t = 0.8 gives a pulse of 0.5 and a scale of 1.1.
    if (t > kPulseFall && t < 1 && !std::exchange(peaked, true)) pulse = 1;
    textMesh->GetNode().SetScale(Lerp(1.0F, kPulseScale, pulse));
    textMesh->SetColor(Lerp(normalColor, kPulseColor, pulse));
  });
}

Sequence AnimationStorage::IncreaseTextNumbers_(float startAfter, TextRef textMesh, int startNumber,
                                                int endNumber, float duration) {
  return IncreaseTextNumbersWithStatitcText(startAfter, std::move(textMesh), "", startNumber, endNumber,
                                            duration);
}

Sequence AnimationStorage::IncreaseTextNumbersWithStatitcText(float startAfter, TextRef textMesh,
                                                              std::string staticText, int startNumber,
                                                              int endNumber, float duration) {
  co_await engine::Wait(startAfter);
  co_await Animate(duration, [&](float t) {
    // The cast drops the fraction: from 10 to 20, t = 0.39 shows 13, and 20 appears only at the
    // very end.
    textMesh->SetText(std::to_string(static_cast<long long>(Count(startNumber, endNumber, t))) + staticText);
  });
}
