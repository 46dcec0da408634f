/*
 * Works out which rectangle a picture takes and how much of it shows, then hands that to the
 * painter. The fit comes first and the fill amount second, so a contained picture is cut by its
 * own rectangle and not by the node's.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/graphics/painter.h"
#include "engine/loading/registration.h"

namespace ui {
namespace {

using engine::Rect;
using engine::Vec2;

const engine::Registration<Image> kImage("Image");
const engine::Registration<Solid> kSolid("Solid");

Rect FilledPart(const Rect& whole, FillDirection direction, float amount) {
  const int axis = direction == FillDirection::Up || direction == FillDirection::Down ? 1 : 0;
  Rect part = whole;
  part.size[axis] *= amount;
  // These two keep the far edge: a quarter of a bar 100 wide, filling Left, is 25 wide and starts
  // at 75.
  if (direction == FillDirection::Left || direction == FillDirection::Up)
    part.position += whole.size - part.size;
  return part;
}

}  // namespace

void ParseValue(std::string_view text, Fit& fit) {
  // The choice is cast straight to the enum, so the words must keep its order.
  fit = Fit(engine::ParseChoice(text, "stretch contain cover"));
}

void ParseValue(std::string_view text, FillDirection& direction) {
  direction = FillDirection(engine::ParseChoice(text, "right left up down clockwise"));
}

void Image::DrawPicture(engine::Painter& painter, const engine::Picture& shown) const {
  if (!shown || amount <= 0) return;
  Rect rect{{}, painter.size};
  const bool sliced = shown.Source()->slice.Total() != Vec2();
  if (fit == Fit::Contain && !sliced) {
    // A 200 by 100 picture in a 100 by 100 node scales by 0.5 to 100 by 50, placed at (0, 25).
    const Vec2 ratio = painter.size / shown.Size();
    rect.size = shown.Size() * std::min(ratio.x, ratio.y);
    rect.position = (painter.size - rect.size) / 2.0F;
  }
  const bool radial = fill == FillDirection::Clockwise;
  if (amount < 1 && !radial) {
    // A sliced bar keeps its round end; any other picture is cut.
    const Rect part = FilledPart(rect, fill, amount);
    if (sliced)
      rect = part;
    else
      painter.Clip(part);
  }
  painter.Draw(shown, rect, GetColor(), radial ? *amount : 1, fit == Fit::Cover && !sliced);
}

void Solid::Draw(engine::Painter& painter) const { painter.Fill({{}, painter.size}, GetColor()); }

}  // namespace ui
