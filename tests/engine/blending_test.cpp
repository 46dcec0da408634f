/*
 * Compares the strip blitter's direct writing into a surface with what SDL's software renderer
 * produces, pixel by pixel. Each case builds two screens from one seed, so background and texture
 * are the same on both, then draws a picture and a translucent fill on each. Only the second
 * screen is given its surface through DrawInto; the first goes through the renderer and must be
 * flushed before its pixels are read.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/graphics/strip_blitter.h"

namespace {

constexpr int kWidth = 96, kHeight = 40;

/// A screen-like surface with a software renderer on it, filled with the same noise as its twin.
struct Screen {
  // The members' initialisers have run by now, so the surface exists. The mask leaves the unused
  // top byte at nought, as RGB888 has no alpha.
  explicit Screen(std::uint32_t seed) {
    std::mt19937 noise(seed);
    for (int y = 0; y < kHeight; ++y) {
      auto* row =
          reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
      for (int x = 0; x < kWidth; ++x) row[x] = noise() & 0xFFFFFF;
    }
  }

  /// A texture of noise whose alpha is often nought or whole, as pictures' is, for runs of a few pixels
  /// or of one.
  std::shared_ptr<SDL_Texture> Noise(Uint32 format, int width, int height, std::uint32_t seed) const {
    // Streaming access lets the pixels be replaced after creation. The deleter needs the renderer
    // to be alive, so a texture must go before its Screen does.
    std::shared_ptr<SDL_Texture> texture(
        SDL_CreateTexture(renderer.get(), format, SDL_TEXTUREACCESS_STREAMING, width, height),
        &SDL_DestroyTexture);
    std::mt19937 noise(seed);
    std::vector<std::uint32_t> pixels(std::size_t(width) * height);
    std::uint32_t pick = 0, run = 0;
    for (std::uint32_t& pixel : pixels) {
      if (run == 0) {
        // Picks 0 and 1 give a run of 1 to 12 pixels that are wholly clear or wholly solid; picks
        // 2 and 3 give a single pixel of random alpha.
        pick = noise() % 4;
        run = pick < 2 ? 1 + noise() % 12 : 1;
      }
      --run;
      const std::uint32_t alpha = pick == 0 ? 0 : (pick == 1 ? 255 : noise() & 255);
      pixel = alpha << 24 | (noise() & 0xFFFFFF);
    }
    // The pitch of four bytes a pixel holds for both formats used here; in RGB888 the alpha byte
    // is ignored.
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width * 4);
    return texture;
  }

  std::uint32_t At(int x, int y) const {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
    return row[x] & 0xFFFFFF;
  }

  // The order of these members matters: the renderer is made from the surface and the blitter from
  // the renderer, and they are destroyed in reverse.
  std::shared_ptr<SDL_Surface> surface{
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888), &SDL_FreeSurface};
  std::shared_ptr<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(surface.get()), &SDL_DestroyRenderer};
  engine::StripBlitter strips{renderer.get()};
};

TEST(Blending, BlendingIntoTheScreenGivesSdlsOwnPixels) {
  struct Case {
    const char* name;
    Uint32 format;
    SDL_Rect destination, visible;
    SDL_Color color;
  };
  const SDL_Color untinted{255, 255, 255, 255};
  // The visible part is the destination cut to what may be drawn. For the one off the edge, 30
  // rows from -6 leave 24 from row 0, and from column 50 only 46 of 60 fit into 96.
  const std::vector<Case> cases = {
      {"plain", SDL_PIXELFORMAT_ARGB8888, {5, 3, 60, 30}, {5, 3, 60, 30}, untinted},
      {"plain, in part and off the edge",
       SDL_PIXELFORMAT_ARGB8888,
       {50, -6, 60, 30},
       {50, 0, 46, 24},
       untinted},
      {"faded and tinted", SDL_PIXELFORMAT_ARGB8888, {7, 2, 61, 33}, {7, 2, 61, 33}, {200, 90, 30, 128}},
      {"stretched", SDL_PIXELFORMAT_ARGB8888, {0, 0, 90, 37}, {10, 5, 71, 30}, untinted},
      {"stretched and faded", SDL_PIXELFORMAT_ARGB8888, {2, 1, 83, 39}, {2, 1, 83, 39}, {255, 255, 255, 77}},
      {"opaque", SDL_PIXELFORMAT_RGB888, {9, 4, 60, 30}, {12, 4, 50, 30}, untinted},
      {"opaque and faded", SDL_PIXELFORMAT_RGB888, {3, 5, 60, 30}, {3, 5, 60, 30}, {255, 255, 255, 190}},
  };
  std::uint32_t seed = 1;
  for (const Case& test : cases) {
    Screen bySdl(seed), direct(seed);
    direct.strips.DrawInto(direct.surface.get());
    // If the blitter fell back to the renderer, both screens would be drawn the same way and their
    // equality would prove nothing.
    ASSERT_TRUE(direct.strips.DrawsDirectly());
    const auto sdlTexture = bySdl.Noise(test.format, 60, 30, seed);
    const auto directTexture = direct.Noise(test.format, 60, 30, seed);
    const bool plain = test.destination.w == 60 && test.destination.h == 30 && test.color.r == 255 &&
                       test.color.g == 255 && test.color.b == 255 && test.color.a == 255;
    if (plain) {
      // SDL draws a plain texture itself.
      SDL_SetTextureBlendMode(
          sdlTexture.get(), test.format == SDL_PIXELFORMAT_RGB888 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_RenderSetClipRect(bySdl.renderer.get(), &test.visible);
      SDL_RenderCopy(bySdl.renderer.get(), sdlTexture.get(), nullptr, &test.destination);
    } else {
      // Scaled, tinted or faded pictures are compared with the blitter's own path through the
      // renderer, not with a bare SDL copy.
      bySdl.strips.Copy(sdlTexture.get(), test.destination, test.visible, test.color);
    }
    direct.strips.Copy(directTexture.get(), test.destination, test.visible, test.color);
    // The clip is lifted before the fill, which would otherwise be cut to the picture's visible
    // part on this screen only.
    SDL_RenderSetClipRect(bySdl.renderer.get(), nullptr);
    bySdl.strips.Fill({20, 10, 50, 20}, {10, 200, 120, 99});
    direct.strips.Fill({20, 10, 50, 20}, {10, 200, 120, 99});
    // SDL may queue its drawing, so without the flush the surface could still lack the copy or the
    // fill.
    SDL_RenderFlush(bySdl.renderer.get());
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x)
        ASSERT_EQ(direct.At(x, y), bySdl.At(x, y)) << test.name << " at " << x << " " << y;
    }
    ++seed;
  }
}

}  // namespace
