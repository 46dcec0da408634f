#pragma once

#include <bit>
#include <cstdint>

#include "engine/graphics/bitmap.h"

namespace engine {

/// Folds values into a key by which caches tell things apart.
class Hash {
 public:
  Hash& Add(std::uint64_t number) {
    value = (value ^ number) * 0x9E3779B97F4A7C15;
    value ^= value >> 29;
    return *this;
  }
  Hash& Add(int number) { return Add(static_cast<std::uint64_t>(number)); }
  Hash& Add(float number) { return Add(std::uint64_t{std::bit_cast<std::uint32_t>(number)}); }
  Hash& Add(Color color) { return Add(color.r).Add(color.g).Add(color.b).Add(color.a); }

  std::uint64_t value = 0x243F6A8885A308D3;
};

/// How a drawable is wanted, apart from its size in pixels.
struct PaintStyle {
  /// The width of a nine-slice border's unit, as a share of the whole width.
  float borderUnit = 0;
  /// The share of a clockwise turn that is shown.
  float sector = 1;
  /// Crop to the wanted shape instead of stretching.
  bool cover = false;
};

/// Something that can be turned into pixels at any size: a picture, or a block of text.
class Drawable {
 public:
  virtual ~Drawable() = default;

  virtual Bitmap Paint(int width, int height, const PaintStyle& style) const = 0;

  /// Equal keys paint equal pixels.
  std::uint64_t key = 0;
  bool opaque = false;
  /// Paint may be called on any thread.
  bool threadSafe = false;
  /// Too slow to paint within a frame, so always painted on another thread.
  bool large = false;
};

}  // namespace engine
