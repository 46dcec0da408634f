#pragma once

#include "engine/graphics/picture.h"
#include "engine/ui/graphic.h"

namespace ui {

/// How a picture takes its node's rectangle. A sliced picture always stretches.
enum class Fit { Stretch, Contain, Cover };
/// Which way a partly filled picture grows.
enum class FillDirection { Right, Left, Up, Down, Clockwise };
void ParseValue(std::string_view text, Fit& fit);
void ParseValue(std::string_view text, FillDirection& direction);

/// A tinted picture, or a part of one.
class Image : public Graphic {
 public:
  const engine::Picture& GetPicture() const { return picture; }
  void SetPicture(const engine::Picture& value) { Change(picture, value); }
  float FillAmount() const { return amount; }
  /// Clamped to 0..1.
  void SetFillAmount(float value) { Change(amount, engine::Clamp01(value)); }

  void Draw(engine::Painter& painter) const override { DrawPicture(painter, picture); }
  engine::Vec2 NaturalSize() const override { return picture->Size(); }

 protected:
  void DrawPicture(engine::Painter& painter, const engine::Picture& shown) const;

 private:
  Setting<engine::Picture> picture{this, "picture"};
  Setting<Fit> fit{this, "fit"};
  Setting<FillDirection> fill{this, "fill"};
  Setting<float> amount{this, "amount", 1};
};

/// A rectangle of plain colour.
class Solid final : public Graphic {
 public:
  void Draw(engine::Painter& painter) const override;
};

}  // namespace ui
