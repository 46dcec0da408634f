#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/rich_text.h"

namespace engine {

class Font;

/// How a text looks. Lengths are canvas units at the full size, and shrink with the text.
struct TextStyle {
  float size = 24, smallestSize = 14;
  /// The top colour, and the bottom one for a gradient.
  Color color;
  std::optional<Color> gradient;
  float outline = 0;
  Color outlineColor;
  /// How far below the outline is repeated.
  float lip = 0;
  /// Space between letters and between lines, as shares of the size.
  float tracking = 0.03F, lineHeight = 1.2F;
  /// Where the text lies in its box, from 0 to 1 on each axis.
  Vec2 alignment{0.5F};
  bool wrap = false;
  Font* font = nullptr;
};

/// A text laid out in a box: wrapped, aligned, and shrunk until it fits.
class TextBlock final : public Drawable {
 public:
  /// A side of 0 sets no limit.
  TextBlock(RichText text, const TextStyle& style, Vec2 box);

  Bitmap Paint(int width, int height, const PaintStyle& paintStyle) const override;
  /// What the ink covers, in the box's space.
  const Rect& Bounds() const { return bounds; }
  /// The size of the lines, without outline and overhang.
  Vec2 Extent() const { return extent; }
  /// True when even the smallest size leaves the box.
  bool Overflows() const { return overflows; }
  /// The target of the link at that point of the box, or "".
  std::string LinkAt(Vec2 point) const;
  /// The middle of the first link's first letter.
  std::optional<Vec2> FirstLinkPlace() const;

 private:
  struct Line {
    size_t first, end;
    float width;
  };

  float StepAt(size_t index) const;
  std::vector<Line> BreakLines(float widthInSizes) const;
  void Place(const std::vector<Line>& lines, Vec2 box);

  RichText text;
  TextStyle style;
  /// For each letter, where its baseline starts.
  std::vector<Vec2> pens;
  float size = 0;
  Vec2 extent{};
  Rect bounds;
  bool overflows = false;
};

}  // namespace engine
