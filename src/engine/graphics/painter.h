#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/picture.h"

namespace engine {

/// One thing to draw, in canvas space.
struct Quad {
  /// None for a plain colour.
  std::shared_ptr<const Drawable> drawable;
  PaintStyle style;
  Vec2 centre{};
  /// A negative side mirrors.
  Vec2 size{};
  /// The size before any node's scale; a quad whose scale is moving is stretched from this one.
  Vec2 restSize{};
  float angle = 0;
  Color color;
  Rect clip;
  /// It never keeps a size for long, so no exact copy is worth making.
  bool fleeting = false;
};

/// Collects what the components of one node draw. Rectangles are in that node's space.
class Painter {
 public:
  void Fill(const Rect& rect, Color color) { Draw(nullptr, rect, color); }
  /// Draws with the picture's slices and outset. `sector` is the share of a clockwise turn that is shown.
  void Draw(const Picture& picture, const Rect& rect, Color color = {}, float sector = 1, bool cover = false);
  void Draw(std::shared_ptr<const Drawable> drawable, const Rect& rect, Color color,
            const PaintStyle& style = {});
  /// Draws in canvas space, stretched from a square of `restSize`: for particles and trails.
  void DrawSprite(const Picture& picture, Vec2 centre, Vec2 size, float restSize, float angle, Color color);
  /// Cuts off what this node draws next.
  void Clip(const Rect& rect) { clip = clip.Intersection(transform.Bounds(rect)); }

  /// The node being drawn.
  Transform transform;
  Vec2 size{};
  float alpha = 1;
  Rect clip;

  std::vector<Quad> quads;
};

}  // namespace engine
