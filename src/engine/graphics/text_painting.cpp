/*
 * Paints a laid-out text into a bitmap by way of coverage masks. Each glyph is shifted and
 * fattened by Shaped, then stamped into one mask for all letters, while its colour goes straight
 * into the bitmap. The outline is that finished mask grown outward and repeated downward for the
 * lip. Compose comes last, because it reads the colours already in the bitmap and writes the alpha
 * that makes them visible.
 */
#include <algorithm>
#include <cmath>

#include "engine/graphics/font.h"
#include "engine/graphics/text_block.h"

namespace engine {
namespace {

// Shares of the text size.
constexpr float kFattening = 0.016F, kOutlinedFattening = 0.028F, kBoldFattening = 0.035F;
// Heights are measured upward from the baseline, so the underline's negative one lies below it.
constexpr float kRuleThickness = 0.07F, kStrikeHeight = 0.36F, kUnderlineHeight = -0.1F;

/// One coverage value for each pixel.
struct Mask {
  Mask(int width, int height) : width(width), height(height), coverage(size_t(width) * height) {}

  /// Takes the greater of this mask and `source`, weakened to `strength` and shifted.
  void Stamp(const std::uint8_t* source, int sourceWidth, int sourceHeight, int left, int top,
             float strength) {
    // Full strength becomes 256 and keeps values as they are; 0.5 becomes 128 and turns 200 into
    // 100.
    const auto factor = static_cast<std::uint16_t>(Clamp01(strength) * 256);
    // Clips to this mask: a source shifted by -3 starts at its column 3.
    const int first = std::max(0, -left);
    const int last = std::min(sourceWidth, width - left);
    for (int y = std::max(0, -top); factor > 0 && y < std::min(sourceHeight, height - top); ++y) {
      const std::uint8_t* from = source + ptrdiff_t{y} * sourceWidth;
      std::uint8_t* to = coverage.data() + ptrdiff_t{y + top} * width;
      for (int x = first; x < last; ++x) {
        const auto value = static_cast<std::uint8_t>(static_cast<std::uint16_t>(from[x] * factor) >> 8);
        // Taking the greater value instead of the sum lets the many stamps of Grown overlap
        // without piling up or overflowing.
        to[x + left] = value > to[x + left] ? value : to[x + left];
      }
    }
  }
  void Stamp(const Mask& source, int left, int top, float strength = 1) {
    Stamp(source.coverage.data(), source.width, source.height, left, top, strength);
  }

  /// Every shape grown by `radius` pixels.
  Mask Grown(float radius) const {
    // The shapes are stamped all over a disc, row by row from its poles inward. `wide` is their smear
    // along a row's full-strength middle, so only the disc's soft rim takes stamps of its own.
    Mask grown(width, height), wide(width, height);
    // Kept from row to row, because the disc only widens toward its middle and `wide` can be added
    // to. For a radius of 2 it is 1 at y = 2, 2 at y = 1 and 3 at y = 0.
    int smeared = 0;
    for (int y = static_cast<int>(std::ceil(radius)); y >= 0; --y) {
      for (; Length({smeared, y}) <= radius; ++smeared) {
        for (const int side : {-1, 1}) wide.Stamp(*this, side * smeared, 0);
      }
      for (const int row : {-y, y}) {
        grown.Stamp(wide, 0, row);
        for (int x = smeared; Length({x, y}) < radius + 1; ++x) {
          // The strength falls from 1 at the radius to 0 one pixel further out. For a radius of 2
          // the offset (1, 2) lies 2.24 away and gets 0.76.
          for (const int side : {-1, 1}) grown.Stamp(*this, side * x, row, radius + 1 - Length({x, y}));
        }
        // Row 0 is its own mirror image and needs no second stamping.
        if (y == 0) break;
      }
    }
    return grown;
  }

  int width, height;
  std::vector<std::uint8_t> coverage;
};

/// The glyph moved right by a fraction of a pixel and fattened, with a margin of `margin` pixels all round.
Mask Shaped(const GlyphMask& glyph, float fraction, float fattening, int margin) {
  Mask mask(glyph.width + 2 * margin, glyph.height + 2 * margin);
  for (int y = 0; y < glyph.height; ++y) {
    const std::uint8_t* from = glyph.coverage.data() + ptrdiff_t{y} * glyph.width;
    std::uint8_t* to = mask.coverage.data() + ptrdiff_t{y + margin} * mask.width + margin;
    // Runs one column past the glyph, since the shift pushes part of its last column there; the
    // margin must be at least 1 to hold it. With a fraction of 0.25, a pixel of 100 whose left
    // neighbour is 200 becomes 125.
    for (int x = 0; x <= glyph.width; ++x) {
      to[x] = static_cast<std::uint8_t>(
          Lerp<float>(x < glyph.width ? from[x] : 0, x > 0 ? from[x - 1] : 0, fraction));
    }
  }
  // Adding the growth to the edge pixels, instead of replacing them, keeps thin fattening smooth.
  const float thin = std::min(fattening, 1.0F);
  // Growth of less than a pixel is made as a whole pixel and then mixed in by its share: 0.4 takes
  // 40 percent of the way to the grown mask.
  Mask fat = mask.Grown(std::max(fattening, 1.0F));
  for (size_t i = 0; i < fat.coverage.size(); ++i) {
    fat.coverage[i] = static_cast<std::uint8_t>(Lerp<float>(mask.coverage[i], fat.coverage[i], thin));
  }
  return fat;
}

// Leaves the alpha byte alone, which Compose sets later.
void SetColor(std::uint8_t* pixel, Color color) {
  pixel[0] = static_cast<std::uint8_t>(color.b * 255);
  pixel[1] = static_cast<std::uint8_t>(color.g * 255);
  pixel[2] = static_cast<std::uint8_t>(color.r * 255);
}

/// Lays the outline beneath the letters, whose colours the bitmap already holds.
void Compose(Bitmap& bitmap, const Mask& letters, const Mask& outline, Color outlineColor) {
  std::uint8_t* pixel = bitmap.bytes.data();
  for (size_t i = 0; i < letters.coverage.size(); ++i, pixel += Bitmap::kChannels) {
    if (letters.coverage[i] == 0) {
      // Clear pixels get the colour too, because stretching a picture mixes each channel with its
      // neighbours, and black there would darken the rim.
      SetColor(pixel, outlineColor);
      pixel[Bitmap::kAlpha] = static_cast<std::uint8_t>(float(outline.coverage[i]) * outlineColor.a);
      continue;
    }
    const float front = float(letters.coverage[i]) / 255;
    // The outline shows through where the letter does not cover. With the letter at 0.5 over a
    // full opaque outline, alpha is 1 and the colour is half of each. The letter's coverage is
    // above 0 here, so the division by alpha is sound.
    const float alpha = front + (1 - front) * outlineColor.a * float(outline.coverage[i]) / 255;
    const Color fill{float(pixel[2]) / 255, float(pixel[1]) / 255, float(pixel[0]) / 255};
    SetColor(pixel, Lerp(outlineColor, fill, front / alpha));
    pixel[Bitmap::kAlpha] = static_cast<std::uint8_t>(alpha * 255);
  }
}

}  // namespace

Bitmap TextBlock::Paint(int width, int height, const PaintStyle& /*paintStyle*/) const {
  // Taken from the width alone, so the height should have the proportions of the bounds.
  const float scale = float(width) / bounds.size.x;
  const float pixelSize = size * scale;
  Bitmap bitmap(width, height);
  Mask letters(width, height);

  const auto draw = [&](const Mask& shape, int left, int top, const RichText::Letter& letter, int baseline) {
    letters.Stamp(shape, left, top);
    for (int y = std::max(top, 0); y < std::min(top + shape.height, height); ++y) {
      // Runs from 0 at the top of the capitals to 1 at the baseline, and is held to these ends
      // above and below, so each line has the full gradient.
      const float depth = Clamp01(1 - float(baseline - y) / (Font::kCapHeight * pixelSize));
      const Color color =
          letter.color.value_or(Lerp(style.color, style.gradient.value_or(style.color), depth));
      for (int x = std::max(left, 0); x < std::min(left + shape.width, width); ++x) {
        // Even faint pixels get the full colour, as their faintness is kept in the mask.
        if (shape.coverage[(y - top) * shape.width + x - left])
          SetColor(bitmap.Row(y) + x * Bitmap::kChannels, color);
      }
    }
  };

  for (size_t i = 0; i < pens.size(); ++i) {
    const RichText::Letter& letter = text.letters[i];
    const Vec2 pen = (pens[i] - bounds.position) * scale;
    // A pen at 12.4 draws at pixel 12 and leaves 0.4 to Shaped, which keeps the spacing even. The
    // baseline is rounded to a whole pixel instead, so letters of a line stand level.
    const int x = static_cast<int>(pen.x);
    const int baseline = static_cast<int>(std::lround(pen.y));
    if (letter.character > U' ') {
      const float share =
          letter.bold ? kBoldFattening : (style.outline > 0 ? kOutlinedFattening : kFattening);
      // The 2 makes room for the soft rim of the growth and for the column that the shift adds.
      const int margin = static_cast<int>(share * pixelSize) + 2;
      const GlyphMask& glyph = style.font->Glyph(letter.character, pixelSize);
      draw(Shaped(glyph, pen.x - float(x), share * pixelSize, margin), x + glyph.left - margin,
           baseline + glyph.top - margin, letter, baseline);
    }
    if (letter.struck || letter.underlined) {
      // The extra pixels make up for the truncation, so that the rules of neighbouring letters
      // meet. Spaces get their piece too, as this lies outside the test for visible characters.
      Mask rule(static_cast<int>(StepAt(i) * pixelSize) + 2,
                static_cast<int>(kRuleThickness * pixelSize) + 1);
      std::ranges::fill(rule.coverage, 255);
      draw(rule, x, baseline - int((letter.struck ? kStrikeHeight : kUnderlineHeight) * pixelSize), letter,
           baseline);
    }
  }

  const float pixelsPerUnit = pixelSize / style.size;
  Mask outline(width, height);
  if (style.outline > 0) {
    // Growing all letters together, rules included, gives one joined outline, so no letter's
    // outline covers its neighbour.
    const Mask grown = letters.Grown(style.outline * pixelsPerUnit);
    for (int drop = 0; drop <= std::lround(style.lip * pixelsPerUnit); ++drop) outline.Stamp(grown, 0, drop);
  }
  // Without an outline its mask is empty, and the colour only fills the clear pixels around the
  // letters.
  Compose(bitmap, letters, outline, style.outline > 0 ? style.outlineColor : style.color);
  return bitmap;
}

}  // namespace engine
