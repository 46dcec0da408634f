/*
 * Works out faded, tinted, stretched and see-through pixels on the processor and puts them on the
 * screen row by row. Fill and Copy hand Draw a function that writes one row, and Draw sends the
 * rows by one of two routes: blended straight into the canvas, or gathered in a streaming texture
 * that SDL copies. DrawInto chooses the route for the calls that follow it. A plain copy onto the
 * canvas skips Draw and reads the texture's rows directly. Rows are four bytes a pixel in the
 * order blue, green, red, alpha.
 */
#include "engine/graphics/strip_blitter.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/graphics/bitmap.h"

namespace engine {
namespace {

constexpr int kStripRows = 32;
constexpr std::ptrdiff_t kChannels = Bitmap::kChannels;
// Weights are 256ths, so that a shift by 8 divides by the whole.
constexpr int kWhole = 256;

/// Blending is most of what drawing costs without a graphics card, and it goes twice as fast where the
/// processor can work on sixteen channels at once.
#if defined(__x86_64__) && defined(__linux__)
#define PLUMVALE_WIDE_WHERE_ABLE __attribute__((target_clones("avx2", "default")))
#else
#define PLUMVALE_WIDE_WHERE_ABLE
#endif

using Pixel = std::uint16_t __attribute__((vector_size(8)));
using Packed = std::uint8_t __attribute__((vector_size(4)));
using FourPixels = std::uint16_t __attribute__((vector_size(32)));
using FourPacked = std::uint8_t __attribute__((vector_size(16)));

// Copying the bytes lets a vector be read from an address that is not aligned for it.
template <class Vector>
Vector Load(const void* bytes) {
  Vector vector;
  std::memcpy(&vector, bytes, sizeof vector);
  return vector;
}

/// Works on four pixels at a time, so the row must have room for up to three more.
PLUMVALE_WIDE_WHERE_ABLE void Multiply(std::uint8_t* row, int count, SDL_Color color, bool opaque) {
  // The order of the bytes in memory, not that of SDL_Color.
  const std::array<int, kChannels> channels = {color.b, color.g, color.r, color.a};
  FourPixels factor{}, floor{};
  for (int lane = 0; lane < 4 * kChannels; ++lane) {
    // One is added so that 255 becomes 256 and leaves a channel as it was: 200 * 256 >> 8 = 200,
    // while a factor of 128 gives 200 * 129 >> 8 = 100. The largest product, 255 * 256 = 65280,
    // still fits 16 bits.
    factor[lane] = static_cast<std::uint16_t>(channels[lane % kChannels] + 1);
    // The fourth byte of an opaque format holds no alpha, so it is forced to 255 before the
    // multiplication. The result is then exactly the colour's own alpha, as in 255 * 129 >> 8 =
    // 128.
    floor[lane] = opaque && lane % kChannels == Bitmap::kAlpha ? SDL_ALPHA_OPAQUE : 0;
  }
  for (int x = 0; x < count; x += 4, row += sizeof(FourPacked)) {
    const FourPixels pixels = __builtin_convertvector(Load<FourPacked>(row), FourPixels) | floor;
    const FourPacked result = __builtin_convertvector(pixels * factor >> 8, FourPacked);
    std::memcpy(row, &result, sizeof result);
  }
}

/// SDL's blend of straight-alpha pixels onto an RGB surface, to the bit: each channel becomes
/// (source * alpha >> 8) + (destination * (255 - alpha) >> 8), a pixel of no alpha leaves the destination
/// as it was and one of full alpha replaces it.
PLUMVALE_WIDE_WHERE_ABLE void Blend(const std::uint8_t* source, std::uint8_t* destination, int count) {
  constexpr int kStep = 4;
  const FourPixels full = FourPixels{} + 255;
  // SDL leaves the unused byte of a pixel that it blends or replaces at nought.
  FourPixels colours = FourPixels{} + 0xFFFF;
  for (int lane = Bitmap::kAlpha; lane < kStep * kChannels; lane += kChannels) colours[lane] = 0;
  constexpr std::uint32_t kAlphaBits = 0xFF000000, kColourBits = 0x00FFFFFF;
  int x = 0;
  for (; x + kStep <= count; x += kStep, source += kStep * kChannels, destination += kStep * kChannels) {
    // Most of a picture is clear or solid, and four such pixels in a row need no arithmetic.
    std::array<std::uint32_t, kStep> words;
    std::memcpy(words.data(), source, sizeof words);
    // The joined alphas are nought only if all four are clear. The next test uses "and" instead,
    // which is full only if all four are solid.
    if (((words[0] | words[1] | words[2] | words[3]) & kAlphaBits) == 0) continue;
    if ((words[0] & words[1] & words[2] & words[3] & kAlphaBits) == kAlphaBits) {
      for (std::uint32_t& word : words) word &= kColourBits;
      std::memcpy(destination, words.data(), sizeof words);
      continue;
    }
    const FourPixels from = __builtin_convertvector(Load<FourPacked>(source), FourPixels);
    const FourPixels to = __builtin_convertvector(Load<FourPacked>(destination), FourPixels);
    // Spreads each pixel's alpha, in lanes 3, 7, 11 and 15, over all four lanes of that pixel.
    const FourPixels alpha =
        __builtin_shufflevector(from, from, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
    // With source 200, alpha 128 and destination 100 this is 100 + 49 = 149. No product exceeds
    // 255 * 255, so 16 bits suffice.
    const FourPixels mixed = ((from * alpha) >> 8) + ((to * (full - alpha)) >> 8);
    // A comparison sets every bit of a lane where it holds, which makes it a mask. Both ends need
    // one because the formula loses a step there: at alpha 255 a source of 200 would come out as
    // 199, and at alpha 0 the destination would darken likewise.
    const FourPixels untouched = alpha == 0, replaced = alpha == full;
    const FourPixels result =
        (to & untouched) | (((from & replaced) | (mixed & ~replaced)) & ~untouched & colours);
    const FourPacked packed = __builtin_convertvector(result, FourPacked);
    std::memcpy(destination, &packed, sizeof packed);
  }
  // The last one to three pixels go singly, because the destination has no spare room: writing
  // four would spill over pixels to the right of the area. The arithmetic must stay equal to that
  // above, or the right edge would show.
  for (; x < count; ++x, source += kChannels, destination += kChannels) {
    const int alpha = source[Bitmap::kAlpha];
    if (alpha == 0) continue;
    for (int channel = 0; channel < 3; ++channel) {
      destination[channel] = alpha == 255
                                 ? source[channel]
                                 : static_cast<std::uint8_t>((source[channel] * alpha >> 8) +
                                                             (destination[channel] * (255 - alpha) >> 8));
    }
    destination[Bitmap::kAlpha] = 0;
  }
}

}  // namespace

void StripBlitter::DrawInto(SDL_Surface* surface) {
  // A null surface or one of another format leaves the canvas null, which sends later drawing
  // through SDL.
  const bool rgb = surface && surface->format->format == SDL_PIXELFORMAT_RGB888;
  canvas = rgb ? surface : nullptr;
}

// Rows are asked for in screen coordinates from top to bottom, and each is written at the full
// width of the area even if part of it lies off the canvas.
template <class WriteRow>
void StripBlitter::Draw(const SDL_Rect& area, SDL_BlendMode mode, WriteRow writeRow) {
  if (canvas) {
    SDL_Rect inside;
    const SDL_Rect whole{0, 0, canvas->w, canvas->h};
    if (!SDL_IntersectRect(&area, &whole, &inside)) return;
    // Room for the three more pixels that a row may be written with.
    rowPixels.resize(std::size_t(area.w + 3) * kChannels);
    for (int y = inside.y; y < inside.y + inside.h; ++y) {
      writeRow(y, rowPixels.data());
      // Skips what was clipped on the left: with area.x = -10 the copy starts at the row's
      // eleventh pixel.
      const std::uint8_t* from = rowPixels.data() + std::ptrdiff_t{inside.x - area.x} * kChannels;
      auto* to = static_cast<std::uint8_t*>(canvas->pixels) + std::ptrdiff_t{y} * canvas->pitch +
                 std::ptrdiff_t{inside.x} * kChannels;
      if (mode == SDL_BLENDMODE_NONE)
        std::memcpy(to, from, std::size_t(inside.w) * kChannels);
      else
        Blend(from, to, inside.w);
    }
    return;
  }
  // The texture is replaced only by a wider one, so narrow areas reuse it. The three more pixels
  // are for row writers that work in fours.
  if (area.w + 3 > stripWidth) {
    stripWidth = area.w + 3;
    strip.reset(SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, stripWidth,
                                  kStripRows),
                &SDL_DestroyTexture);
  }
  SDL_SetTextureBlendMode(strip.get(), mode);
  // An area 70 rows high goes out as strips of 32, 32 and 6 rows. One texture serves them all, so
  // each strip is handed to SDL before the next is written.
  for (int top = area.y; top < area.y + area.h; top += kStripRows) {
    const SDL_Rect from{0, 0, area.w, std::min(kStripRows, area.y + area.h - top)};
    const SDL_Rect to{area.x, top, from.w, from.h};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(strip.get(), nullptr, &pixels, &pitch) != 0) return;
    for (int y = 0; y < from.h; ++y)
      writeRow(top + y, static_cast<std::uint8_t*>(pixels) + std::ptrdiff_t{y} * pitch);
    SDL_UnlockTexture(strip.get());
    SDL_RenderCopy(target, strip.get(), &from, &to);
  }
}

void StripBlitter::Fill(const SDL_Rect& area, SDL_Color color) {
  const Uint32 pixel = Uint32{color.a} << 24 | Uint32{color.r} << 16 | Uint32{color.g} << 8 | color.b;
  // An opaque fill replaces what is there, so it can be copied without blending.
  const SDL_BlendMode mode = color.a == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  Draw(area, mode, [&](int /*y*/, std::uint8_t* out) { SDL_memset4(out, pixel, area.w); });
}

// Matches pixel centres, not edges. Stretching 2 pixels to 4, place 1 has its centre at 192 - 128
// = 64, so it lies 64/256 of the way from pixel 0 to pixel 1.
StripBlitter::Sample StripBlitter::SampleAt(int place, int newCount, int oldCount) {
  const long long centre = (2LL * place + 1) * oldCount * kWhole / (2LL * newCount) - kWhole / 2;
  // Centres beyond the outer old pixels are held to them: in the same stretch place 0 gives -64,
  // held to 0, and place 3 gives 320, held to 256, which is pixel 1 with no weight. 64-bit
  // arithmetic keeps the products from overflowing.
  const auto clamped = static_cast<int>(std::clamp<long long>(centre, 0, (oldCount - 1LL) * kWhole));
  const int first = clamped / kWhole;
  return {first, std::min(first + 1, oldCount - 1), static_cast<std::uint16_t>(clamped % kWhole)};
}

// Blends the two rows first and then the columns. Copy must have filled `columns` and sized
// `blendedRow` beforehand.
void StripBlitter::StretchRow(const std::uint8_t* upper, const std::uint8_t* lower, std::uint16_t weight,
                              std::uint8_t* out) {
  std::uint16_t* const blended = blendedRow.data();
  const auto rest = static_cast<std::uint16_t>(kWhole - weight);
  // The columns ascend, so the first and last of them bound the old pixels that are needed, and
  // the rest of the row is left alone.
  const std::ptrdiff_t end = (columns.back().second + 1) * kChannels;
  for (std::ptrdiff_t i = columns.front().first * kChannels; i < end; ++i)
    blended[i] = static_cast<std::uint16_t>(upper[i] * rest + lower[i] * weight) >> 8;
  for (const Sample& column : columns) {
    const Pixel left = Load<Pixel>(blended + column.first * kChannels);
    const Pixel right = Load<Pixel>(blended + column.second * kChannels);
    // Where right is less than left the difference wraps around, but the sum is right again modulo
    // 65536, as its true value lies between 0 and 65280. With 200, 100 and weight 64 it is 51200 -
    // 6400 = 44800, which gives 175.
    const Packed result =
        __builtin_convertvector(((left << 8) + (right - left) * column.weight) >> 8, Packed);
    std::memcpy(out, &result, sizeof result);
    out += kChannels;
  }
}

void StripBlitter::Copy(SDL_Texture* texture, const SDL_Rect& destination, const SDL_Rect& visible,
                        SDL_Color color) {
  Uint32 format = 0;
  int width = 0, height = 0, pitch = 0;
  void* pixels = nullptr;
  SDL_QueryTexture(texture, &format, nullptr, &width, &height);
  // The software renderer lends a texture's own pixels, so they can be read.
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return;
  const auto row = [&](std::ptrdiff_t y) { return static_cast<const std::uint8_t*>(pixels) + y * pitch; };
  const bool stretched = width != destination.w || height != destination.h;
  const bool opaque = !SDL_ISPIXELFORMAT_ALPHA(format);
  // The "and" of the four is 255 only when each of them is, which is when the colour changes
  // nothing.
  const bool multiplied = (color.r & color.g & color.b & color.a) != SDL_ALPHA_OPAQUE;
  const int left = visible.x - destination.x;
  if (stretched) {
    columns.resize(visible.w);
    // Samples are counted from the whole destination, not from the visible part, so a picture
    // redrawn in pieces has the same pixels as one drawn at once. They are the same for every row
    // and so are worked out once.
    for (int x = 0; x < visible.w; ++x) columns[x] = SampleAt(left + x, destination.w, width);
    blendedRow.resize(width * kChannels);
  }
  const bool solid = opaque && color.a == SDL_ALPHA_OPAQUE;
  if (canvas && !stretched && !multiplied) {
    // Straight from the texture, which saves a copy of every row.
    SDL_Rect inside;
    const SDL_Rect whole{0, 0, canvas->w, canvas->h};
    if (SDL_IntersectRect(&visible, &whole, &inside)) {
      for (int y = inside.y; y < inside.y + inside.h; ++y) {
        const std::uint8_t* from =
            row(y - destination.y) + std::ptrdiff_t{inside.x - destination.x} * kChannels;
        auto* to = static_cast<std::uint8_t*>(canvas->pixels) + std::ptrdiff_t{y} * canvas->pitch +
                   std::ptrdiff_t{inside.x} * kChannels;
        if (solid)
          std::memcpy(to, from, std::size_t(inside.w) * kChannels);
        else
          Blend(from, to, inside.w);
      }
    }
    return SDL_UnlockTexture(texture);
  }
  Draw(visible, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, [&](int y, std::uint8_t* out) {
    if (stretched) {
      const Sample rows = SampleAt(y - destination.y, destination.h, height);
      StretchRow(row(rows.first), row(rows.second), rows.weight, out);
    } else {
      std::memcpy(out, row(y - destination.y) + left * kChannels, visible.w * kChannels);
    }
    // May write up to three pixels beyond the visible width, which is why Draw makes its rows
    // longer.
    if (multiplied) Multiply(out, visible.w, color, opaque);
  });
  // The row writer reads the locked pixels, so the texture is unlocked only after Draw has
  // returned.
  SDL_UnlockTexture(texture);
}

}  // namespace engine
