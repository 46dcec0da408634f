#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// Canvas space has x to the right and y downwards; angles are degrees, clockwise.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

constexpr float kRadiansPerDegree = 0.017453292F;

constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

/// The value `t` of the way from `from` to `to`, not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

float Length(Vec2 vector);
Vec2 Rotated(Vec2 vector, float degrees);

/// An upright rectangle.
struct Rect {
  Vec2 position{};
  Vec2 size{};

  Vec2 End() const { return position + size; }
  Vec2 Centre() const { return position + size * 0.5F; }
  bool Empty() const { return size.x <= 0 || size.y <= 0; }
  bool Contains(Vec2 point) const;
  Rect Intersection(const Rect& other) const;
};

/// A width for each side of a rectangle.
struct Edges {
  float left = 0, top = 0, right = 0, bottom = 0;

  Vec2 Start() const { return {left, top}; }
  Vec2 End() const { return {right, bottom}; }
  Vec2 Total() const { return Start() + End(); }
};

/// Takes a node's own space, whose origin is its top left corner, to the canvas.
struct Transform {
  Vec2 origin{};
  Vec2 scale{1, 1};
  float angle = 0;

  Vec2 Apply(Vec2 local) const { return origin + Rotated(local * scale, angle); }
  Vec2 Invert(Vec2 point) const;
  /// The upright rectangle around a transformed one.
  Rect Bounds(const Rect& local) const;
};

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color FromHex(unsigned rgb) {
    return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, 1};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

constexpr Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace engine
