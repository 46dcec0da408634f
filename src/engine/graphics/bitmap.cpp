/*
 * Decodes picture files into one pixel layout, rescales them and cuts shapes out of their alpha.
 * Resampled builds a Taps for each axis, which lists the old pixels and weights behind every new
 * one, and blends rows first and columns second. KeepSector and KeepDisc tell Mask how far a point
 * lies inside the shape, in pixels, and Mask turns that into a soft edge.
 */
#include "engine/graphics/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <utility>

namespace engine {
namespace {

using Pixel = float __attribute__((vector_size(16)));
using Whole = int __attribute__((vector_size(16)));
using Packed = std::uint8_t __attribute__((vector_size(4)));

/// For each new pixel along one axis, the old pixels that it is the average of.
class Taps {
 public:
  // A run of old pixels, with the index of its first weight in the shared list.
  struct Span {
    int first, count, weights;
  };
  struct Segment {
    float start, length;
  };

  // Cuts the axis into border, middle and border and maps each new slice to its old one, so the
  // borders keep a scale of their own while the middle stretches.
  Taps(int oldCount, Segment window, int newCount, Vec2 oldBorders, Vec2 newBorders) {
    const std::array<float, 4> from = {window.start, window.start + oldBorders.x,
                                       window.start + window.length - oldBorders.y,
                                       window.start + window.length};
    const std::array<float, 4> to = {0, newBorders.x, float(newCount) - newBorders.y, float(newCount)};
    for (int i = 0; i < newCount; ++i) {
      const float place = float(i) + 0.5F;
      const size_t slice = place < to[1] ? 0 : (place < to[2] ? 1 : 2);
      // Old pixels per new pixel. The chosen slice contains the place, so its new length is above
      // 0.
      const float ratio = (from[slice + 1] - from[slice]) / (to[slice + 1] - to[slice]);
      const float centre =
          std::clamp(from[slice] + (place - to[slice]) * ratio, 0.5F, float(oldCount) - 0.5F);
      // At least one old pixel wide, which blends neighbours when enlarging: without borders, at a
      // ratio of 0.5, the second new pixel covers 0.25 to 1.25 and takes 0.75 and 0.25 of two old
      // ones. The upper limit bounds the work when shrinking.
      const float reach = std::clamp(ratio, 1.0F, kWidestAverage) / 2;
      Add(std::max(centre - reach, 0.0F), std::min(centre + reach, float(oldCount)));
    }
  }

  std::vector<Span> spans;
  std::vector<float> weights;

 private:
  static constexpr float kWidestAverage = 12;

  void Add(float start, float end) {
    const int first = static_cast<int>(start);
    const int last = static_cast<int>(std::ceil(end));
    spans.push_back({first, last - first, static_cast<int>(weights.size())});
    for (int old = first; old < last; ++old) {
      // The part of the span that this old pixel covers, so the weights of a span add up to 1.
      weights.push_back((std::min(end, float(old + 1)) - std::max(start, float(old))) / (end - start));
    }
  }
};

Pixel Load(const std::uint8_t* bytes) {
  Packed packed;
  std::memcpy(&packed, bytes, sizeof packed);
  return __builtin_convertvector(__builtin_convertvector(packed, Whole), Pixel);
}

void Store(Pixel pixel, std::uint8_t* bytes) {
  // The conversion cuts off the fraction, so adding 0.49 rounds while 255 still fits a byte.
  // Nothing is clamped here: averages with weights that add up to 1 stay within range.
  const Packed packed = __builtin_convertvector(__builtin_convertvector(pixel + 0.49F, Whole), Packed);
  std::memcpy(bytes, &packed, sizeof packed);
}

template <class Coverage>
void Mask(Bitmap& bitmap, Coverage coverage) {
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      std::uint8_t& alpha = bitmap.Row(y)[x * Bitmap::kChannels + Bitmap::kAlpha];
      if (alpha == 0) continue;
      alpha = static_cast<std::uint8_t>(float(alpha) *
                                        Clamp01(coverage(Vec2(x, y) + 0.5F - bitmap.Size() / 2.0F)));
    }
  }
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view encoded) {
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  static const int kDecodersReady = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  if (kDecodersReady == 0 || encoded.empty()) return std::nullopt;
  Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(encoded.data(), int(encoded.size())), 1), &SDL_FreeSurface);
  // SDL_ConvertPixels takes no palette, so indexed pictures become plain colours first.
  if (decoded && decoded->format->palette) {
    decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }
  if (!decoded) return std::nullopt;
  Bitmap bitmap(decoded->w, decoded->h);
  SDL_ConvertPixels(bitmap.width, bitmap.height, decoded->format->format, decoded->pixels, decoded->pitch,
                    SDL_PIXELFORMAT_ARGB8888, bitmap.bytes.data(), bitmap.width * kChannels);
  return bitmap;
}

Bitmap Bitmap::Resampled(const Rect& window, int newWidth, int newHeight, const Edges& from,
                         const Edges& to) const {
  const Taps across(width, {window.position.x, window.size.x}, newWidth, {from.left, from.right},
                    {to.left, to.right});
  const Taps down(height, {window.position.y, window.size.y}, newHeight, {from.top, from.bottom},
                  {to.top, to.bottom});
  Bitmap result(newWidth, newHeight);
  // One blended row at the old width, reused for each new row, whose first tap overwrites it.
  std::vector<Pixel> row(width);
  Pixel* const blended = row.data();
  for (int y = 0; y < newHeight; ++y) {
    const Taps::Span rows = down.spans[y];
    for (int tap = 0; tap < rows.count; ++tap) {
      const std::uint8_t* old = Row(rows.first + tap);
      const float weight = down.weights[rows.weights + tap];
      for (int x = 0; x < width; ++x, old += kChannels)
        blended[x] = Load(old) * weight + (tap ? blended[x] : Pixel{});
    }
    std::uint8_t* out = result.Row(y);
    for (const Taps::Span& columns : across.spans) {
      const float* weight = across.weights.data() + columns.weights;
      Pixel sum{};
      for (int tap = 0; tap < columns.count; ++tap) sum += blended[columns.first + tap] * weight[tap];
      Store(sum, std::exchange(out, out + kChannels));
    }
  }
  return result;
}

void Bitmap::KeepSector(float share) {
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  Mask(*this, [share](Vec2 point) {
    // With y pointing down, this is 0 at the top and grows clockwise: a quarter turn at the right,
    // a half at the bottom.
    const float angle = kTurn / 2 - std::atan2(point.x, point.y);
    // The remaining angle times the radius is an arc in pixels; the added half centres the soft
    // edge on the border.
    return (share * kTurn - angle) * Length(point) + 0.5F;
  });
}

void Bitmap::KeepDisc() {
  const Vec2 radius = Size() / 2.0F;
  // With a radius of 50, a point 49.5 from the centre gives 0.01 * 50 = 0.5 and keeps half its
  // alpha.
  Mask(*this, [radius](Vec2 point) { return (1 - Length(point / radius)) * radius.x; });
}

}  // namespace engine
