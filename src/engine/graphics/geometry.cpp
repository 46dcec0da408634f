/*
 * Does the plane geometry that places, clips and hit-tests rectangles, with Transform building on
 * Rotated to go between a node's space and the canvas.
 */
#include "engine/graphics/geometry.h"

#include <cmath>
#include <glm/common.hpp>

namespace engine {

float Length(Vec2 vector) { return std::hypot(vector.x, vector.y); }

Vec2 Rotated(Vec2 vector, float degrees) {
  if (degrees == 0) return vector;
  const float sine = std::sin(degrees * kRadiansPerDegree);
  const float cosine = std::cos(degrees * kRadiansPerDegree);
  return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

bool Rect::Contains(Vec2 point) const {
  return point.x >= position.x && point.y >= position.y && point.x < End().x && point.y < End().y;
}

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 start = glm::max(position, other.position);
  // Rectangles that do not meet give a negative size, which Empty() reports: 0 to 10 and 20 to 30
  // give -10.
  return {start, glm::min(End(), other.End()) - start};
}

Vec2 Transform::Invert(Vec2 point) const {
  // Undoes Apply in reverse order: origin, angle, then scale.
  const Vec2 upright = Rotated(point - origin, -angle);
  return {scale.x == 0 ? 0 : upright.x / scale.x, scale.y == 0 ? 0 : upright.y / scale.y};
}

Rect Transform::Bounds(const Rect& local) const {
  const Vec2 across = Rotated({local.size.x * scale.x, 0}, angle);
  const Vec2 down = Rotated({0, local.size.y * scale.y}, angle);
  // Absolute values also cover mirrored scales; 4 by 2 turned by 90 degrees gives 2 by 4.
  const Vec2 size = glm::abs(across) + glm::abs(down);
  return {Apply(local.Centre()) - size * 0.5F, size};
}

}  // namespace engine
