/*
 * Turns a time into an eased fraction, a curve's value or a gradient's colour. Out and InOut build
 * further eases by mirroring the In ones, calling back into Eased with the simpler ease. A curve
 * follows its ease only while it has no keys; between two keys it runs in-out-sine.
 */
#include "engine/effects/curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/loading/values.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158F;
// In the order of Ease, since ParseValue casts the index of the word to it.
constexpr std::string_view kEaseNames =
    "linear in-quad out-quad in-out-quad in-cubic out-cubic in-out-cubic in-sine out-sine in-out-sine "
    "in-back out-back out-bounce out-elastic";

float Out(Ease in, float t) { return 1 - Eased(in, 1 - t); }
// The ease fills the first half and its mirror image the second: in-quad at 0.75 gives 1 - 0.25 /
// 2 = 0.875.
float InOut(Ease in, float t) { return t < 0.5F ? Eased(in, 2 * t) / 2 : 1 - Eased(in, 2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0 || t >= 1) return Clamp01(t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return Out(Ease::InQuad, t);
    case Ease::InOutQuad:
      return InOut(Ease::InQuad, t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return Out(Ease::InCubic, t);
    case Ease::InOutCubic:
      return InOut(Ease::InCubic, t);
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return Out(Ease::InSine, t);
    case Ease::InOutSine:
      return InOut(Ease::InSine, t);
    case Ease::InBack:
      return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::OutBack:
      return Out(Ease::InBack, t);
    case Ease::OutBounce:
      return 1 - std::abs(std::cos(t * t * 2.5F * kPi)) * (1 - t * t) * (1 - t);
    case Ease::OutElastic:
      return 1 - std::cos(t * 4.5F * kPi) * std::exp(-6 * t);
  }
  return t;
}

float Curve::Evaluate(float t) const {
  if (keys.empty()) return Eased(ease, t);
  // The key before this one is not later than t, and this one is, so their times differ and the
  // division below is never by zero.
  const auto after = std::ranges::find_if(keys, [t](Vec2 key) { return key.x > t; });
  if (after == keys.begin() || after == keys.end()) return (after == keys.end() ? keys.back() : *after).y;
  const Vec2 before = *std::prev(after);
  return Lerp(before.y, after->y, Eased(Ease::InOutSine, (t - before.x) / (after->x - before.x)));
}

void ParseValue(std::string_view text, Curve& curve) {
  // Keys left from an earlier text would hide the ease.
  curve.keys.clear();
  if (text.find(',') == std::string_view::npos)
    curve.ease = Ease(ParseChoice(text, kEaseNames));
  else
    ParseValue(text, curve.keys);
}

Color Gradient::Evaluate(float t) const {
  if (colors.empty()) return {};
  const float place = Clamp01(t) * float(colors.size() - 1);
  const auto index = static_cast<size_t>(place);
  // Three colours at 0.75 give place 1.5, halfway from the second to the third. At 1 the index is
  // already the last one, and min keeps the next within the list.
  return Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - float(index));
}

void ParseValue(std::string_view text, Gradient& gradient) { ParseValue(text, gradient.colors); }

}  // namespace engine
