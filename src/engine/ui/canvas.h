#pragma once

#include "engine/scene/node.h"

namespace engine {
class Painter;
}

namespace ui {

/// A node that can be seen, with what it inherits from its ancestors.
struct VisibleNode {
  engine::Node* node;
  engine::Transform transform;
  engine::Vec2 size;
  engine::Rect clip;
  float alpha;
  int order;
  bool touchable;

  engine::Rect Bounds() const { return transform.Bounds({{}, size}); }
};

/// Looks at the scene tree as the player does.
class Canvas {
 public:
  /// Every visible node from the bottom to the top. The list holds until anything changes.
  static const std::vector<VisibleNode>& Visible();
  /// The topmost node that takes a touch at that point, or null.
  static engine::Node* HitTest(engine::Vec2 point);
  /// Fills the painter with everything visible.
  static void Paint(engine::Painter& painter);
};

}  // namespace ui
