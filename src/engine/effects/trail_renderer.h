#pragma once

#include "engine/effects/curve.h"
#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

namespace engine {

/// Draws a tapering tail along the path that its node has just taken.
class TrailRenderer final : public Component {
 public:
  /// How many seconds of the path are shown; with 0 or less, none.
  Setting<float> time{this, "time", 0.3F};

  void Clear();

  void Draw(Painter& painter) const override;

 private:
  struct Point {
    Vec2 position;
    double time;
  };

  void OnDisable() override { Clear(); }
  void Update() override;

  Setting<Picture> sprite{this, "sprite"};
  Setting<float> width{this, "width", 24};
  /// From the head to the tail.
  Setting<Gradient> colors{this, "colors"};

  std::optional<Vec2> head;
  std::vector<Point> points;
};

}  // namespace engine
