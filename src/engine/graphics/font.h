#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// The coverage of one glyph, and where it lies from the pen on the baseline.
struct GlyphMask {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<std::uint8_t> coverage;
};

/// A typeface, with a fallback for the letters that it lacks. Measures are shares of the text size.
class Font {
 public:
  static constexpr float kCapHeight = 0.7F;
  static constexpr float kAscent = 0.98F;
  static constexpr float kDescent = 0.26F;

  /// A file in the fonts folder; an empty name gives the game's own typeface. Throws when it cannot be read.
  static Font& Named(const std::string& file);
  explicit Font(const std::string& file);
  ~Font();

  float Advance(char32_t character);
  float Kerning(char32_t left, char32_t right);
  /// Cached; the reference holds until the next call.
  const GlyphMask& Glyph(char32_t character, float pixelSize);

 private:
  class Face;

  Face& FaceFor(char32_t character);
  GlyphMask Rasterise(char32_t character, float pixelSize);

  std::unique_ptr<Face> face;
  std::unordered_map<char32_t, float> advances;
  std::unordered_map<std::uint64_t, float> pairs;
  std::unordered_map<std::uint64_t, GlyphMask> glyphs;
  size_t heldBytes = 0;
};

}  // namespace engine
