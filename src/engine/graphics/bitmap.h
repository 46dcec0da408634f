#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/graphics/geometry.h"

namespace engine {

/// Pixels in memory, row by row, each as blue, green, red and straight alpha.
struct Bitmap {
  static constexpr int kChannels = 4;
  static constexpr int kAlpha = 3;

  Bitmap() = default;
  Bitmap(int width, int height) : width(width), height(height), bytes(size_t(width) * height * kChannels) {}

  /// Reads a PNG or JPEG file's bytes.
  static std::optional<Bitmap> Decode(std::string_view encoded);

  std::uint8_t* Row(int y) { return bytes.data() + size_t(y) * width * kChannels; }
  const std::uint8_t* Row(int y) const { return bytes.data() + size_t(y) * width * kChannels; }
  Vec2 Size() const { return {width, height}; }

  /// Scales the part `window` to a new size. Its borders `from` become the borders `to`, and the rest
  /// stretches.
  Bitmap Resampled(const Rect& window, int newWidth, int newHeight, const Edges& from = {},
                   const Edges& to = {}) const;
  /// Clears everything beyond that share of a clockwise turn from the top.
  void KeepSector(float share);
  /// Clears everything outside the largest ellipse that fits.
  void KeepDisc();

  int width = 0, height = 0;
  std::vector<std::uint8_t> bytes;
};

}  // namespace engine
