/*
 * Opens typefaces through SDL_ttf, measures their letters and turns them into coverage masks,
 * caching the results in each Font. Named hands out one shared Font per file, and a letter that a
 * face lacks comes from the shared fallback. Measuring and rasterising both go through Face::At,
 * which resizes the one open font, so its size holds only until the next At on that face. The
 * caches take no lock, so calls must come one at a time.
 */
#include "engine/graphics/font.h"

#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/system/files.h"

namespace engine {
namespace {

constexpr const char* kOwnTypeface = "Quicksand-Bold.ttf";
constexpr const char* kFallback = "DejaVuSans-Bold.ttf";
// Sizes go to the font library in half pixels, which is whole points at half the usual resolution.
constexpr int kStepsPerPixel = 2;
constexpr int kDpi = 72 / kStepsPerPixel;
constexpr float kMeasuringSize = 1000;
constexpr size_t kGlyphBudgetBytes = 2 << 20;

// The low part must fit in 32 bits, or it would run into the high one: Pair(2, 5) is 0x200000005.
std::uint64_t Pair(std::uint64_t high, std::uint64_t low) { return high << 32 | low; }

}  // namespace

class Font::Face {
 public:
  explicit Face(const std::string& file) {
    const std::string path = Files::Asset("fonts/" + file);
    if (TTF_Init() == 0) font = TTF_OpenFont(path.c_str(), 1);
    if (!font) throw std::runtime_error("The font " + path + " cannot be read");
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face() { TTF_CloseFont(font); }

  bool Has(char32_t character) const { return TTF_GlyphIsProvided32(font, character) != 0; }
  TTF_Font* At(float pixelSize) {
    // A size of 20.3 pixels gives 41 steps, and 41 points at 36 dpi are 20.5 pixels.
    const int wanted = std::max(1, static_cast<int>(std::lround(pixelSize * kStepsPerPixel)));
    if (wanted != steps) TTF_SetFontSizeDPI(font, steps = wanted, kDpi, kDpi);
    return font;
  }

 private:
  TTF_Font* font = nullptr;
  int steps = 0;
};

Font::Font(const std::string& file) : face(std::make_unique<Face>(file)) {}

Font::~Font() = default;

Font& Font::Named(const std::string& file) {
  static std::map<std::string, Font> fonts;
  // The file is opened only when its name is new, and map nodes stay put, so earlier references
  // survive later additions.
  return file.empty() ? Named(kOwnTypeface) : fonts.try_emplace(file, file).first->second;
}

Font::Face& Font::FaceFor(char32_t character) {
  return face->Has(character) ? *face : *Named(kFallback).face;
}

GlyphMask Font::Rasterise(char32_t character, float pixelSize) {
  TTF_Font* font = FaceFor(character).At(pixelSize);
  // Shading white on black gives one byte a pixel, which is used as the coverage as it stands.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> drawn(
      TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}), &SDL_FreeSurface);
  if (!drawn) return {};
  int minX = 0, maxY = 0;
  TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr);
  GlyphMask mask{std::min(minX, 0), -std::max(TTF_FontAscent(font), maxY), drawn->w, drawn->h};
  for (int y = 0; y < drawn->h; ++y) {
    // Rows are copied one by one because the pitch may be wider than the glyph.
    const auto* row = static_cast<const std::uint8_t*>(drawn->pixels) + ptrdiff_t{y} * drawn->pitch;
    mask.coverage.insert(mask.coverage.end(), row, row + drawn->w);
  }
  return mask;
}

float Font::Advance(char32_t character) {
  const auto [entry, added] = advances.try_emplace(character);
  if (int advance = 0; added) {
    TTF_GlyphMetrics32(FaceFor(character).At(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr,
                       &advance);
    entry->second = float(advance) / kMeasuringSize;
  }
  return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
  const auto [entry, added] = pairs.try_emplace(Pair(left, right));
  // Faces are compared by address. A pair split between this face and the fallback keeps the zero
  // that try_emplace stored.
  if (added && &FaceFor(left) == &FaceFor(right)) {
    entry->second =
        float(TTF_GetFontKerningSizeGlyphs32(FaceFor(left).At(kMeasuringSize), left, right)) / kMeasuringSize;
  }
  return entry->second;
}

const GlyphMask& Font::Glyph(char32_t character, float pixelSize) {
  // Emptied before the lookup, so that the mask returned below stays even when it goes over the
  // budget itself.
  if (heldBytes > kGlyphBudgetBytes) {
    glyphs.clear();
    heldBytes = 0;
  }
  // Rounded as in Face::At, so 20.1 and 20.2 pixels share the mask for 40 steps.
  const auto [entry, added] = glyphs.try_emplace(Pair(character, std::lround(pixelSize * kStepsPerPixel)));
  if (added) {
    entry->second = Rasterise(character, pixelSize);
    heldBytes += entry->second.coverage.size();
  }
  return entry->second;
}

}  // namespace engine
