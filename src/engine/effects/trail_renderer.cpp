/*
 * Leaves stamps along the node's way and draws each one smaller and further along the gradient as
 * it ages. Update adds and drops the points that Draw reads.
 */
#include "engine/effects/trail_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/painter.h"
#include "engine/loading/registration.h"
#include "engine/system/time.h"

namespace engine {
namespace {

const Registration<TrailRenderer> kRegistration("TrailRenderer");

constexpr float kStampsPerWidth = 4;
constexpr int kMostStampsPerFrame = 16;

}  // namespace

void TrailRenderer::Clear() {
  points.clear();
  head.reset();
  Node::NoteChange();
}

void TrailRenderer::Update() {
  if (!points.empty()) Node::NoteChange();
  const Vec2 position = GetNode().Position();
  // Without a head, as after Clear, both places are the same, so no streak starts from the old
  // one.
  const Vec2 before = std::exchange(head, position).value_or(position);
  const float wanted = Length(position - before) * kStampsPerWidth / width;
  const int stamps = std::min(static_cast<int>(std::lround(wanted)), kMostStampsPerFrame);
  for (int i = 1; i <= stamps; ++i) {
    const float t = float(i) / float(stamps);
    // The times are spread over the frame like the places, so the tail tapers evenly; the last
    // stamp, with t at 1, is from now.
    points.push_back({Lerp(before, position, t), Time::Now() - (1 - t) * Time::Delta()});
  }
  std::erase_if(points, [this](const Point& point) { return Time::Now() - point.time >= time; });
}

void TrailRenderer::Draw(Painter& painter) const {
  if (time <= 0) return;
  for (const Point& point : points) {
    const float age = Clamp01(static_cast<float>(Time::Now() - point.time) / time);
    painter.DrawSprite(sprite, point.position, Vec2(width * (1 - age)), width, 0, colors->Evaluate(age));
  }
}

}  // namespace engine
