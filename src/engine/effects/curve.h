#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/geometry.h"

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  OutBounce,
  OutElastic
};

/// The eased fraction of `t`, which is clamped to 0..1. The back and elastic ones overshoot.
float Eased(Ease ease, float t);

/// A designer's curve: the name of an ease ("out-back"), or smooth "time value" keys ("0 0, 0.6 1.2, 1 1").
class Curve {
 public:
  Curve(Ease ease = Ease::Linear) : ease(ease) {}
  float Evaluate(float t) const;

  friend void ParseValue(std::string_view text, Curve& curve);

 private:
  Ease ease;
  std::vector<Vec2> keys;
};

/// Colours spread evenly from 0 to 1: "pink, gold, white 0".
struct Gradient {
  Color Evaluate(float t) const;

  std::vector<Color> colors;
};
void ParseValue(std::string_view text, Gradient& gradient);

}  // namespace engine
