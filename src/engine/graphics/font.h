#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// The coverage of one glyph, and where it lies from the pen on the baseline.
struct GlyphMask {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<std::uint8_t> coverage;
};

/// The game's typeface, with a fallback for the letters that it lacks. Measures are shares of the text size.
class Font {
 public:
  static constexpr float kCapHeight = 0.7F;
  static constexpr float kAscent = 0.98F;
  static constexpr float kDescent = 0.26F;

  static float Advance(char32_t character);
  static float Kerning(char32_t left, char32_t right);
  /// Cached; the reference holds until the next call.
  static const GlyphMask& Glyph(char32_t character, float pixelSize);
};

}  // namespace engine
