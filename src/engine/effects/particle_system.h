#pragma once

#include "engine/effects/curve.h"
#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

namespace engine {

/// Throws small pictures from inside its node's rectangle; they then fly in canvas space. Ranges are "least
/// most".
class ParticleSystem final : public Component {
 public:
  /// Throws the `burst`, then `rate` particles a second for `duration`. The systems inside its node play too.
  void Play();
  /// Stops throwing, here and inside its node; what is in the air flies on.
  void Stop();
  void Emit(int count);
  /// True while it throws or a particle is left.
  bool IsPlaying() const { return emitting || !particles.empty(); }

  void Draw(Painter& painter) const override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, life, size, angle, spin;
    Color color;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  Setting<Picture> sprite{this, "sprite"};
  Setting<int> burst{this, "burst"};
  Setting<float> rate{this, "rate"};
  /// 0 goes on until stopped.
  Setting<float> duration{this, "duration"};
  Setting<bool> autoplay{this, "autoplay"};
  Setting<Vec2> life{this, "life", {0.5F, 0.9F}};
  Setting<Vec2> speed{this, "speed", {80, 220}};
  /// Degrees, clockwise from the right.
  Setting<Vec2> direction{this, "direction", {0, 360}};
  Setting<Vec2> sizes{this, "sizes", {14, 26}};
  /// The greatest turning speed in degrees a second. Turned sprites are slow to draw in software.
  Setting<float> spin{this, "spin"};
  Setting<float> gravity{this, "gravity"};
  /// The share of its speed that a particle keeps after one second.
  Setting<float> inertia{this, "inertia", 1};
  /// Each particle takes one of these.
  Setting<std::vector<Color>> colors{this, "colors", {Color()}};
  /// How far a particle has shrunk over its life.
  Setting<Curve> shrink{this, "shrink", Ease::InCubic};

  std::vector<Particle> particles;
  float elapsed = 0, owed = 0;
  bool emitting = false;
};

}  // namespace engine
