#include "engine/graphics/painter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A sector is drawn in this many steps, each of which is a new bitmap.
constexpr float kSectorSteps = 180;

/// How much the picture's borders and outset are scaled on each axis when it is drawn at `size`.
Vec2 BorderScale(const PictureSource& source, Vec2 size) {
  const Vec2 stretch = size / (source.size - source.outset.Total());
  const Vec2 sliced = source.slice.Total();
  if (sliced == Vec2()) return stretch;
  // A three-slice keeps its caps' shape, and a nine-slice their size, as long as there is room.
  float scale = sliced.y == 0 ? stretch.y : (sliced.x == 0 ? stretch.x : 1);
  Vec2 result = stretch;
  for (int axis = 0; axis < 2; ++axis) {
    const float borders = sliced[axis] - source.outset.Total()[axis];
    if (borders > 0) scale = std::min(scale, size[axis] / borders);
  }
  for (int axis = 0; axis < 2; ++axis) {
    if (sliced[axis] > 0) result[axis] = scale;
  }
  return result;
}

}  // namespace

void Painter::Draw(const Picture& picture, const Rect& rect, Color color, float sector, bool cover) {
  if (!picture || rect.Empty() || sector <= 0) return;
  const PictureSource& source = *picture.Source();
  const Vec2 scale = BorderScale(source, rect.size);
  const Rect outer{rect.position - source.outset.Start() * scale, rect.size + source.outset.Total() * scale};
  const float border = source.slice.Total().x > 0 ? scale.x : (source.slice.Total().y > 0 ? scale.y : 0);
  Draw(picture.Source(), outer, color,
       {border / outer.size.x, std::ceil(sector * kSectorSteps) / kSectorSteps, cover});
}

void Painter::Draw(std::shared_ptr<const Drawable> drawable, const Rect& rect, Color color,
                   const PaintStyle& style) {
  if (color.a <= 0 || clip.Intersection(transform.Bounds(rect)).Empty()) return;
  quads.push_back({std::move(drawable), style, transform.Apply(rect.Centre()), rect.size * transform.scale,
                   rect.size, transform.angle, color.WithAlpha(color.a * alpha), clip});
}

void Painter::DrawSprite(const Picture& picture, Vec2 centre, Vec2 spriteSize, float restSize, float angle,
                         Color color) {
  quads.push_back({picture.Source(),
                   {},
                   centre,
                   spriteSize,
                   Vec2(restSize),
                   angle,
                   color.WithAlpha(color.a * alpha),
                   clip,
                   true});
}

}  // namespace engine
