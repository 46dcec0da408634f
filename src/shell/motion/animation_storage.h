#pragma once

#include <string>

#include "engine/effects/curve.h"
#include "engine/scene/node.h"
#include "engine/sequence/sequence.h"

namespace engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace engine
namespace ui {
class Element;
class Graphic;
class Text;
}  // namespace ui

/// Ready-made sequences for the caller to run. Stopping one leaves its objects where the last frame put them.
class AnimationStorage {
  using Curve = engine::Curve;
  using Sequence = engine::Sequence;
  using NodeRef = engine::Ref<engine::Node>;
  using ElementRef = engine::Ref<ui::Element>;
  using ParticlesRef = engine::Ref<engine::ParticleSystem>;
  using TextRef = engine::Ref<ui::Text>;

 public:
  /// Turns a won item up with a glow and its count, then flies it to `destination`. `textUIE` and `txt` may
  /// be empty.
  static Sequence ItemWithGlowAndText(NodeRef itemParent, NodeRef item, NodeRef destination,
                                      ElementRef textUIE, ElementRef glowUIE, ParticlesRef startPS,
                                      Curve scaleUpAnimCurve, Curve rotationAnimCurve, TextRef txt,
                                      int txtCount);
  /// The same, quicker, and without count or particles.
  static Sequence ItemWithGlow(NodeRef itemParent, NodeRef item, NodeRef destination, ElementRef textUIE,
                               ElementRef glowUIE, Curve scaleUpAnimCurve, Curve rotationAnimCurve);
  /// Grows `target`, which may be empty, and then fades the graphic out.
  static Sequence ScaleToNormalAndHideFade(NodeRef target, engine::Ref<ui::Graphic> targetGraphic,
                                           Curve scaleUpAnimCurve);
  /// Grows `target`, and then turns it edge-on.
  static Sequence ScaleToNormalAndHideRotating(NodeRef target, Curve scaleUpAnimCurve);
  static Sequence MoveTrailToPoint(engine::Vec2 startingPoint, NodeRef trailHead, NodeRef targetPoint,
                                   ParticlesRef trailPS, ParticlesRef explosionPS,
                                   engine::Ref<engine::TrailRenderer> trailRen);

  /// Counts, rounding up, while the text swells and turns green.
  static Sequence IncreaseTextNumbers(float startAfter, TextRef textMesh, engine::Color normalColor,
                                      int startNumber, int endNumber, float duration);
  /// Counts, truncating, with no change of look.
  static Sequence IncreaseTextNumbers_(float startAfter, TextRef textMesh, int startNumber, int endNumber,
                                       float duration);
  /// The same, with `staticText` after the number.
  static Sequence IncreaseTextNumbersWithStatitcText(float startAfter, TextRef textMesh,
                                                     std::string staticText, int startNumber, int endNumber,
                                                     float duration);
};
