#pragma once

#include <SDL_render.h>

#include <memory>
#include <vector>

namespace engine {

/// Speeds up SDL's software renderer, which blends a plain texture quickly but takes five times as long over
/// one that is faded, tinted or stretched, or over a see-through fill. This works such pixels out beforehand,
/// a strip at a time, and hands SDL each strip as a plain texture. Given the surface that the renderer draws
/// on, it blends the strips into it itself, to the same pixels as SDL and several times as fast.
class StripBlitter {
 public:
  explicit StripBlitter(SDL_Renderer* target) : target(target) {}

  /// The renderer's own surface, to blend into directly, or null to go through SDL. Only a surface of
  /// 32-bit RGB is drawn into; another goes through SDL. Whatever SDL has queued must be drawn first.
  void DrawInto(SDL_Surface* surface);
  bool DrawsDirectly() const { return canvas != nullptr; }

  void Fill(const SDL_Rect& area, SDL_Color color);
  /// Draws the part `visible` of a streaming texture that is stretched over `destination` and multiplied by
  /// `color`.
  void Copy(SDL_Texture* texture, const SDL_Rect& destination, const SDL_Rect& visible, SDL_Color color);

 private:
  /// Where a new pixel lies among the old ones: past `first`, by `weight` 256ths of the way to `second`.
  struct Sample {
    int first, second;
    std::uint16_t weight;
  };

  static Sample SampleAt(int place, int newCount, int oldCount);
  /// `writeRow(y, pixels)` makes the area's part of that screen row.
  template <class WriteRow>
  void Draw(const SDL_Rect& area, SDL_BlendMode mode, WriteRow writeRow);
  void StretchRow(const std::uint8_t* upper, const std::uint8_t* lower, std::uint16_t weight,
                  std::uint8_t* out);

  SDL_Renderer* target;
  SDL_Surface* canvas = nullptr;
  std::vector<std::uint8_t> rowPixels;
  std::shared_ptr<SDL_Texture> strip;
  int stripWidth = 0;
  std::vector<Sample> columns;
  std::vector<std::uint16_t> blendedRow;
};

}  // namespace engine
