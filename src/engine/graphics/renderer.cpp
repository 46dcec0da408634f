#include "engine/graphics/renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/system/application.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr SDL_Color kBackground = {0x86, 0xD6, 0xFB, 0xFF};

int Round(float value) { return static_cast<int>(std::lround(value)); }
Uint8 Channel(float value) { return static_cast<Uint8>(Round(Clamp01(value) * 255)); }

TextureCache::Pixels WholePixels(Vec2 size) {
  return {std::max(Round(size.x), 1), std::max(Round(size.y), 1)};
}

/// The size is rounded apart from the place, so that a moving picture keeps its texture.
SDL_Rect Around(Vec2 centre, Vec2 size) {
  const auto [width, height] = WholePixels(size);
  return {Round(centre.x - float(width) / 2), Round(centre.y - float(height) / 2), width, height};
}

bool Covers(const SDL_Rect& outer, const SDL_Rect& inner) {
  SDL_Rect shared;
  return SDL_IntersectRect(&outer, &inner, &shared) && SDL_RectEquals(&shared, &inner);
}

Hash& AddRect(Hash& hash, const SDL_Rect& rect) {
  return hash.Add(rect.x).Add(rect.y).Add(rect.w).Add(rect.h);
}

bool IsSolid(const Quad& quad) {
  return quad.color.a >= 1 && quad.angle == 0 && (!quad.drawable || quad.drawable->opaque);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target) : target(target), textures(target) {
  SDL_RendererInfo info;
  SDL_GetRendererInfo(target, &info);
  software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Renderer::Invalidate() {
  drawnRevision = 0;
  damage.Forget();
}

std::vector<SDL_Rect> Renderer::Draw(bool patient) {
  if (drawnRevision == Node::Revision() && !textures.Unsettled()) return {};
  drawnRevision = Node::Revision();
  const SDL_Rect screen{0, 0, Round(Application::ScreenPixels().x), Round(Application::ScreenPixels().y)};
  ui::Canvas::Paint(painter);
  textures.BeginFrame(patient);
  damage.BeginFrame(screen.w, screen.h);
  Prepare(float(screen.w) / Application::CanvasSize().x, screen);
  std::vector<SDL_Rect> changes = damage.Changes();
  if (!software && !changes.empty()) changes = {screen};
  for (const SDL_Rect& area : changes) DrawArea(area);
  SDL_RenderFlush(target);
  textures.EndFrame();
  return changes;
}

void Renderer::Prepare(float pixelsPerUnit, const SDL_Rect& screen) {
  blits.clear();
  // From the top down, so that nothing beneath a picture that fills the screen is even loaded.
  for (auto quad = painter.quads.rbegin(); quad != painter.quads.rend(); ++quad) {
    const Vec2 centre = quad->centre * pixelsPerUnit;
    const Vec2 size = glm::abs(quad->size) * pixelsPerUnit;
    const Vec2 reach =
        quad->angle == 0 ? size : Transform{{}, Vec2(1), quad->angle}.Bounds({{}, size}).size + 4.0F;
    const SDL_Rect clip = Around(quad->clip.Centre() * pixelsPerUnit, quad->clip.size * pixelsPerUnit);
    const Color& color = quad->color;
    Blit blit{nullptr,
              Around(centre, size),
              Around(centre, reach),
              {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)},
              quad->angle,
              (quad->size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (quad->size.y < 0 ? SDL_FLIP_VERTICAL : 0),
              IsSolid(*quad)};
    if (blit.color.a == 0 || size.x < 0.5F || size.y < 0.5F) continue;
    if (!SDL_IntersectRect(&blit.covered, &clip, &blit.covered)) continue;
    if (!SDL_IntersectRect(&blit.covered, &screen, &blit.covered)) continue;
    if (quad->drawable) {
      blit.texture = textures.Get(*quad, WholePixels(size), WholePixels(quad->restSize * pixelsPerUnit));
      if (!blit.texture) continue;
    }
    Hash hash;
    hash.Add(blit.texture ? blit.texture->key : 0)
        .Add(std::bit_cast<int>(blit.color))
        .Add(blit.angle)
        .Add(blit.flip);
    damage.Add(blit.covered, AddRect(AddRect(hash, blit.destination), blit.covered).value);
    blits.push_back(blit);
    if (blit.solid && Covers(blit.covered, screen)) break;
  }
  std::ranges::reverse(blits);
}

void Renderer::DrawArea(const SDL_Rect& area) {
  const bool backed = !blits.empty() && blits.front().solid && Covers(blits.front().covered, area);
  const auto fill = [this](const SDL_Rect& rect, SDL_Color color) {
    SDL_SetRenderDrawBlendMode(target,
                               color.a == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(target, &rect);
  };
  SDL_RenderSetClipRect(target, &area);
  if (!backed) fill(area, kBackground);
  for (const Blit& blit : blits) {
    SDL_Rect visible;
    if (!SDL_IntersectRect(&blit.covered, &area, &visible)) continue;
    SDL_RenderSetClipRect(target, &visible);
    if (!blit.texture) {
      fill(blit.destination, blit.color);
      continue;
    }
    SDL_Texture* texture = blit.texture->handle.get();
    SDL_SetTextureBlendMode(texture, blit.solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, blit.color.r, blit.color.g, blit.color.b);
    SDL_SetTextureAlphaMod(texture, blit.color.a);
    if (blit.angle == 0 && blit.flip == 0) {
      SDL_RenderCopy(target, texture, nullptr, &blit.destination);
    } else {
      SDL_RenderCopyEx(target, texture, nullptr, &blit.destination, blit.angle, nullptr,
                       SDL_RendererFlip(blit.flip));
    }
  }
}

}  // namespace engine
