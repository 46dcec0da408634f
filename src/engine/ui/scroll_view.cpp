/*
 * Scrolls content by its offset, which says how far the content lies left of and above the view;
 * Arrange places it at minus that offset. Touches, the wheel and Reveal end in SetOffset, while
 * Update measures the speed of a drag, then spends it as a glide and pulls an overstretched view
 * back. Velocity has the content's direction, so its sign is opposite to the offset's. ScrollSnap
 * ends a drag with an animated turn to a whole panel through SetNormalizedPosition.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <utility>

#include "engine/effects/curve.h"
#include "engine/loading/registration.h"
#include "engine/system/time.h"
#include "engine/ui/layout.h"

namespace ui {
namespace {

using engine::Vec2;

const engine::Registration<ScrollView> kScrollView("ScrollView");
const engine::Registration<ScrollSnap> kScrollSnap("ScrollSnap", {{"GoToPanel", &ScrollSnap::GoToPanel}});

constexpr float kOverstretchGrip = 0.35F;
constexpr float kSpringRate = 14;          // A second.
constexpr float kVelocityFollowRate = 18;  // A second.
constexpr float kRestingSpeed = 8;
constexpr float kWheelStep = 70;
constexpr float kSnapSeconds = 0.3F;
/// A release faster than this, in canvas units a second, turns to the next panel even short of half way.
constexpr float kFlickSpeed = 400;

}  // namespace

// The result is never smaller than the view, so Range is never negative and clamping to it stays
// valid. Without a child there is nothing to scroll.
Vec2 ScrollView::ContentSize(Vec2 viewSize) const {
  if (GetNode().ChildCount() == 0) return viewSize;
  const Node& content = GetNode().Child(0);
  const engine::Placement& own = content.GetPlacement();
  const Vec2 size =
      glm::max(viewSize, (own.anchorMax - own.anchorMin) * viewSize + own.offsetMax - own.offsetMin);
  const auto* layout = content.Get<Layout>();
  return layout ? glm::max(size, layout->ContentSize(viewSize)) : size;
}

Vec2 ScrollView::Range() const { return ContentSize(GetNode().Size()) - GetNode().Size(); }

void ScrollView::Arrange(Vec2 size) {
  if (GetNode().ChildCount() > 0) GetNode().Child(0).PlaceByLayout({-offset, ContentSize(size)});
}

void ScrollView::SetOffset(Vec2 value) {
  if (std::exchange(offset, value) != value) Node::NoteChange();
}

Vec2 ScrollView::NormalizedPosition() const {
  const Vec2 range = Range();
  return {range.x > 0 ? offset.x / range.x : 0, range.y > 0 ? offset.y / range.y : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  SetOffset(position * Range());
  velocity = {};
}

void ScrollView::SetAxes(bool allowHorizontal, bool allowVertical) {
  horizontal = allowHorizontal;
  vertical = allowVertical;
}

void ScrollView::Reveal(const Node& node) {
  const engine::Transform view = GetNode().WorldTransform();
  const engine::Rect rect = node.WorldRect();
  const Vec2 before = glm::min(view.Invert(rect.position), Vec2());
  const Vec2 beyond = glm::max(view.Invert(rect.End()) - GetNode().Size(), Vec2());
  SetOffset(glm::clamp(offset + (before + beyond) * Axes(), Vec2(), Range()));
}

void ScrollView::Update() {
  const float delta = engine::Time::Delta();
  // Rest is skipped only at offset zero; a nonzero offset may fall outside when the content
  // shrinks.
  if (delta <= 0 || (!dragging && offset == Vec2() && velocity == Vec2())) return;
  if (dragging) {
    const Vec2 moved = std::exchange(offsetLastFrame, offset) - offset;
    velocity = engine::Lerp(velocity, moved / delta, engine::Clamp01(delta * kVelocityFollowRate));
    return;
  }
  // Raising to the power of delta gives the same decay at every frame rate; an inertia of 0 stops
  // the glide at once.
  velocity *= std::pow(*inertia, delta);
  if (engine::Length(velocity) < kRestingSpeed) velocity = {};
  const Vec2 next = offset - velocity * delta;
  const Vec2 inside = glm::clamp(next, Vec2(), Range());
  const float spring = std::exp(-kSpringRate * delta);
  if (next != inside) velocity *= spring * spring;
  // At 60 frames a second spring is about 0.79, so an overstretch of 10 shrinks to 7.9; within
  // half a unit it snaps to the edge.
  SetOffset(elastic && engine::Length(next - inside) > 0.5F ? engine::Lerp(inside, next, spring) : inside);
}

void ScrollView::OnDisable() {
  dragging = false;
  velocity = {};
}

void ScrollView::OnPossibleDrag(const Touch& /*touch*/) { velocity = {}; }

void ScrollView::OnBeginDrag(const Touch& /*touch*/) {
  dragging = true;
  offsetLastFrame = offset;
}

void ScrollView::OnDrag(const Touch& touch) {
  const Vec2 next = offset - touch.delta * Axes() / GetNode().WorldTransform().scale;
  const Vec2 inside = glm::clamp(next, Vec2(), Range());
  // Only the part beyond the farthest point already reached is slowed: with a range of 500, an
  // offset of 490 and a drag of 30, reached is 500 and the offset becomes 507.
  const Vec2 reached = glm::clamp(next, glm::min(offset, Vec2()), glm::max(offset, Range()));
  SetOffset(elastic ? engine::Lerp(reached, next, kOverstretchGrip) : inside);
}

void ScrollView::OnEndDrag(const Touch& /*touch*/) { dragging = false; }

void ScrollView::OnWheel(float notches) {
  SetOffset(glm::clamp(offset - Axes() * notches * kWheelStep, Vec2(), Range()));
}

void ScrollSnap::GoToPanel(int index) {
  const int last = std::max(PanelCount() - 1, 0);
  const int before = std::exchange(panel, std::clamp(index, 0, last));
  const Vec2 from = NormalizedPosition();
  // Panels are taken as evenly spread over the range: index 2 of five panels lies at 2 / 4 = 0.5.
  const Vec2 to(last > 0 ? static_cast<float>(panel) / static_cast<float>(last) : 0, 0);
  if (IsActive()) {
    gliding = Run(engine::Animate(kSnapSeconds, [this, from, to](float t) {
      SetNormalizedPosition(engine::Lerp(from, to, engine::Eased(engine::Ease::OutQuad, t)));
    }));
  } else {
    gliding.Stop();
    SetNormalizedPosition(to);
  }
  // Raised as the glide begins, not when it arrives.
  if (panel != before) onPanelChanged.Raise(panel);
}

void ScrollSnap::OnBeginDrag(const Touch& touch) {
  // A running glide would keep setting the offset against the finger.
  gliding.Stop();
  ScrollView::OnBeginDrag(touch);
}

void ScrollSnap::OnEndDrag(const Touch& touch) {
  ScrollView::OnEndDrag(touch);
  const float place = NormalizedPosition().x * static_cast<float>(std::max(PanelCount() - 1, 0));
  // With five panels, a position of 0.3 makes place 1.2. A flick to the left adds 0.5, and 1.7
  // rounds to panel 2; without it the view returns to panel 1.
  const float flick = std::abs(Velocity().x) > kFlickSpeed ? std::copysign(0.5F, -Velocity().x) : 0;
  GoToPanel(static_cast<int>(std::lround(place + flick)));
}

}  // namespace ui
