#pragma once

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

/// Puts a trail's head somewhere else without drawing the jump. It takes a frame.
engine::Sequence JumpWithoutTrail(engine::Ref<engine::Node> head, engine::Vec2 place,
                                  engine::Ref<engine::TrailRenderer> trail);
/// Flies a node to a place on the canvas, starting slowly.
engine::Sequence FlyEasingIn(engine::Ref<engine::Node> node, engine::Vec2 end, float seconds);

/// A sparkling trail that flies from one node to another.
class TrailMotion final : public engine::Component {
 public:
  using OnArrival = engine::Callback<>;

  /// Without a `startPoint` it starts where it is. A new flight replaces the running one.
  void GoToDestination(const Node* startPoint, const Node& dest, float travelDuration,
                       bool explodeOnArrival = true, OnArrival onArrival = {});

 private:
  Sequence Going(engine::Vec2 start, engine::Vec2 end, float travelDuration, bool explodeOnArrival,
                 OnArrival onArrival);

  Field<engine::TrailRenderer> trailRen{this, "trailRen"};
  Field<engine::ParticleSystem> trailPS{this, "trailPS"};
  Field<engine::ParticleSystem> destinationCelebPS{this, "destinationCelebPS"};
  Setting<int> celebrationParticlesCount{this, "celebrationParticlesCount", 30};
  SequenceHandle goingEnum;
};

/// Lends its trails round robin, also those that are still flying.
class TrailMotionPool final : public engine::Component {
 public:
  TrailMotion& GetOne();

 private:
  Fields<TrailMotion> pool{this, "pool"};
  int curIndex = 0;
};
