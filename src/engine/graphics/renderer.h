#pragma once

#include <SDL_render.h>

#include <functional>

#include "engine/graphics/damage.h"
#include "engine/graphics/strip_blitter.h"
#include "engine/graphics/texture_cache.h"

namespace engine {

/// Draws the scenes. On the software renderer it draws only the parts of the screen that changed.
class Renderer {
 public:
  /// `surface` gives the surface that a software renderer draws on, so that pictures are blended into it
  /// directly.
  explicit Renderer(SDL_Renderer* target, std::function<SDL_Surface*()> surface = {});

  /// Returns the rectangles that were drawn anew: none when nothing changed. With `patient` it waits for
  /// every picture.
  std::vector<SDL_Rect> Draw(bool patient = false);
  /// The next Draw draws everything.
  void Invalidate();
  bool IsSoftware() const { return software; }

 private:
  /// A quad on whole pixels.
  struct Blit {
    const Quad* quad;
    const TextureCache::Texture* texture;
    SDL_Rect destination, covered;
    SDL_Color color;
    int flip;
    bool solid;
  };

  /// Nothing for a quad that cannot be seen.
  static std::optional<Blit> Place(const Quad& quad, const SDL_Rect& screen);
  /// False while the blit's texture is still on its way.
  bool FindTexture(Blit& blit, const SDL_Rect& screen);
  void Prepare(const SDL_Rect& screen, bool patient, bool ahead = false);
  std::vector<SDL_Rect> Changes(const SDL_Rect& screen);
  void DrawArea(const SDL_Rect& area);
  void Fill(const SDL_Rect& area, SDL_Color color);
  void Copy(const Blit& blit, const SDL_Rect& visible);

  SDL_Renderer* target;
  std::function<SDL_Surface*()> surface;
  bool software = false;
  TextureCache textures;
  StripBlitter strips;
  Damage damage;
  Painter painter;
  std::vector<Blit> blits;
  unsigned long long drawnRevision = 0;
};

}  // namespace engine
