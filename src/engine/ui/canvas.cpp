/*
 * Flattens the scene tree into one list of what can be seen, used both to draw and to find what a
 * touch lands on. Collect walks down from the root, handing each node its parent's transform,
 * clip, alpha and order. Paint reads the list from bottom to top and HitTest from top to bottom,
 * so the node drawn last is asked first.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/graphics/painter.h"
#include "engine/loading/scenes.h"
#include "engine/scene/component.h"
#include "engine/ui/input.h"

namespace ui {
namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;

constexpr float kSmallestScale = 0.001F;

void Collect(Node& node, const VisibleNode& parent, const Rect& screen, std::vector<VisibleNode>& list) {
  const engine::Pose& pose = node.GetPose();
  if (!node.ActiveSelf() || !pose.drawn) return;
  const Rect rect = node.LocalRect(parent.size);
  // A node with its own order escapes its ancestors' clip, but still inherits their transform,
  // alpha and touchability.
  VisibleNode self{&node,
                   node.WorldTransform(parent.transform, rect),
                   rect.size,
                   node.Order() ? screen : parent.clip,
                   parent.alpha * node.Alpha() * pose.alpha,
                   node.Order().value_or(parent.order),
                   parent.touchable && node.touchable && pose.touchable};
  if (self.alpha <= 0 ||
      std::abs(self.transform.scale.x * self.transform.scale.y) < kSmallestScale * kSmallestScale)
    return;
  if (!node.Components().empty() || node.blocksTouch) list.push_back(self);
  // Done after the node is listed, so its clip binds its descendants and not itself.
  if (node.clips) self.clip = self.clip.Intersection(self.Bounds());
  for (const auto& child : node.Children()) Collect(*child, self, screen, list);
}

/// How far the point lies outside the node's own rectangle, if it is within its touch area at all.
std::optional<float> TouchDistance(const VisibleNode& item, Vec2 point, float smallestSide) {
  const Vec2 scale = glm::abs(item.transform.scale);
  const Vec2 fromCentre = glm::abs(item.transform.Invert(point) - item.size / 2.0F) * scale;
  const Vec2 half = item.size * scale / 2.0F;
  // At scale 1, a node 40 wide with a smallest side of 72 reaches 36 sideways from its centre: 30
  // away gives a distance of 10, and 40 away misses.
  const Vec2 reach = glm::max(half, Vec2(smallestSide / 2));
  if (fromCentre.x > reach.x || fromCentre.y > reach.y) return std::nullopt;
  return engine::Length(glm::max(fromCentre - half, Vec2()));
}

}  // namespace

const std::vector<VisibleNode>& Canvas::Visible() {
  static std::vector<VisibleNode> list;
  static unsigned long long listedRevision = 0;
  // The exchange gives back the revision last listed, so an unchanged tree returns the old list.
  if (std::exchange(listedRevision, Node::Revision()) == Node::Revision()) return list;
  list.clear();
  Node& root = engine::Scenes::Root();
  const Rect screen{{}, root.Size()};
  Collect(root, {nullptr, {}, {}, screen, 1, 0, true}, screen, list);
  // Stable, so nodes of equal order stay in tree order, with children over their parents.
  std::ranges::stable_sort(list, {}, &VisibleNode::order);
  return list;
}

Node* Canvas::HitTest(Vec2 point) {
  // A small button takes touches that just miss it, unless they land on another button.
  Node* nearMiss = nullptr;
  float nearest = 0;
  const std::vector<VisibleNode>& visible = Visible();
  for (auto item = visible.rbegin(); item != visible.rend(); ++item) {
    if (!item->touchable || !item->clip.Contains(point)) continue;
    const auto* handler = item->node->Get<TouchHandler>();
    if (!handler && !item->node->blocksTouch) continue;
    const float smallestSide = handler ? handler->SmallestTouchSide() : 0;
    const std::optional<float> distance = TouchDistance(*item, point, smallestSide);
    if (!distance) continue;
    if (*distance == 0) {
      // A direct hit beats a near miss above it, unless it has no smallest touch side, like a
      // plain blocker, or contains the near miss.
      const bool yields = nearMiss && (smallestSide == 0 || nearMiss->IsInside(*item->node));
      return yields ? nearMiss : item->node;
    }
    if (!nearMiss || *distance < nearest) {
      nearMiss = item->node;
      nearest = *distance;
    }
  }
  return nearMiss;
}

void Canvas::Paint(engine::Painter& painter) {
  painter.quads.clear();
  for (const VisibleNode& item : Visible()) {
    for (const auto& component : item.node->Components()) {
      // Set again for each component, since Draw may change the painter, as a partly filled Image
      // does by clipping it.
      painter.transform = item.transform;
      painter.size = item.size;
      painter.alpha = item.alpha;
      painter.clip = item.clip;
      component->Draw(painter);
    }
  }
}

}  // namespace ui
