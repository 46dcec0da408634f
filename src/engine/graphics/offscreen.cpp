/*
 * Runs a Renderer on a software target whose pixels lie in a memory surface, so that frames can be
 * saved or read back.
 */
#include "engine/graphics/offscreen.h"

#include <SDL_image.h>

#include <stdexcept>

#include "engine/graphics/renderer.h"
#include "engine/system/application.h"

namespace engine {

struct Offscreen::Parts {
  // The order of these members matters: each is built from those above it, and the renderer and
  // target go before the surface they draw on.
  glm::ivec2 size = Application::ScreenPixels();
  std::shared_ptr<SDL_Surface> surface{
      SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 0, SDL_PIXELFORMAT_RGB888), &SDL_FreeSurface};
  std::shared_ptr<SDL_Renderer> target{SDL_CreateSoftwareRenderer(surface.get()), &SDL_DestroyRenderer};
  Renderer renderer{target.get(), [this] { return surface.get(); }};
};

Offscreen::Offscreen() : parts(std::make_unique<Parts>()) {}

Offscreen::~Offscreen() = default;

bool Offscreen::DrawFrame() { return !parts->renderer.Draw().empty(); }

void Offscreen::Save(const std::string& path) {
  parts->renderer.Draw(true);
  if (IMG_SavePNG(parts->surface.get(), path.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

Color Offscreen::ColorAt(int x, int y) {
  parts->renderer.Draw(true);
  return DrawnColorAt(x, y);
}

Color Offscreen::DrawnColorAt(int x, int y) const {
  // Relies on four bytes a pixel and rows without padding; x and y must lie within the surface.
  return Color::FromHex(static_cast<const Uint32*>(parts->surface->pixels)[y * parts->size.x + x]);
}

}  // namespace engine
