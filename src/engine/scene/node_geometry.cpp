/*
 * Turns anchors, offsets, pivot and parent into rectangles and transforms. LocalRect is the base
 * that positions and WorldTransform build on, and it first has the parent's components arrange if
 * the revision has changed. SetSize and SetLocalPosition work backwards, from the wanted result to
 * new offsets.
 */
#include <cmath>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {

Placement Lerp(const Placement& from, const Placement& to, float t) {
  return {Lerp(from.anchorMin, to.anchorMin, t), Lerp(from.anchorMax, to.anchorMax, t),
          Lerp(from.offsetMin, to.offsetMin, t), Lerp(from.offsetMax, to.offsetMax, t)};
}

void Node::SetPlacement(const Placement& value) { Change(placement, value); }

Rect Node::LocalRect() const { return LocalRect(parent ? parent->Size() : Vec2()); }

Rect Node::LocalRect(Vec2 parentSize) const {
  if (parent && parent->arrangedRevision != revision) {
    // Recorded before the loop, so an Arrange that asks a child for its rectangle does not start
    // another round.
    parent->arrangedRevision = revision;
    for (const auto& component : parent->components) component->Arrange(parentSize);
  }
  if (laidOut) return *laidOut;
  const Vec2 start = placement.anchorMin * parentSize + placement.offsetMin;
  return {start, placement.anchorMax * parentSize + placement.offsetMax - start};
}

void Node::SetSize(Vec2 size) {
  Placement resized = placement;
  const Vec2 parentSize = parent ? parent->Size() : Vec2();
  const Vec2 growth =
      size - ((resized.anchorMax - resized.anchorMin) * parentSize + resized.offsetMax - resized.offsetMin);
  // Splitting the growth by the pivot keeps the pivot point still. With equal anchors, offsets 0
  // to 100, pivot 0.25 and a new size of 140, the offsets become -10 and 130, and the pivot stays
  // at 25.
  resized.offsetMin -= growth * pivot;
  resized.offsetMax += growth * (1.0F - pivot);
  SetPlacement(resized);
}

Vec2 Node::LocalPosition() const {
  const Rect rect = LocalRect();
  return rect.position + rect.size * pivot;
}

void Node::SetLocalPosition(Vec2 position) {
  const Vec2 shift = position - LocalPosition();
  if (laidOut) return;
  Placement moved = placement;
  moved.offsetMin += shift;
  moved.offsetMax += shift;
  SetPlacement(moved);
}

Vec2 Node::Position() const {
  return parent ? parent->WorldTransform().Apply(LocalPosition()) : LocalPosition();
}

void Node::SetPosition(Vec2 position) { SetLocalPosition(parent->WorldTransform().Invert(position)); }

Transform Node::WorldTransform() const {
  return WorldTransform(parent ? parent->WorldTransform() : Transform(), LocalRect());
}

Transform Node::WorldTransform(const Transform& parentTransform, const Rect& localRect) const {
  Vec2 ownScale = scale * (pose.scale * pose.pressScale);
  // Turning out of the plane only foreshortens: 60 degrees about y halves the width.
  if (angles.y != 0) ownScale.x *= std::cos(angles.y * kRadiansPerDegree);
  if (angles.x != 0) ownScale.y *= std::cos(angles.x * kRadiansPerDegree);
  const Vec2 toPivot = localRect.size * pivot;
  Transform result{{}, parentTransform.scale * ownScale, parentTransform.angle + angles.z};
  // The origin is still zero here, so result.Apply(toPivot) is just the pivot's scaled and turned
  // offset. Subtracting it makes the node turn about its pivot.
  result.origin =
      parentTransform.Apply(localRect.position + toPivot + pose.offset + pose.shift) - result.Apply(toPivot);
  return result;
}

}  // namespace engine
