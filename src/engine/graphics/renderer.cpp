/*
 * Turns the quads that the canvas paints into pixels, redrawing no more than needed. Draw collects
 * the quads, Prepare places them and finds their textures, Changes compares the result with the
 * last frame, and DrawArea repaints each changed rectangle from the bottom up. The blits point
 * into the painter's quads, so these must stay untouched until the frame is drawn. On a software
 * target, part of the work goes to strips, which write straight to the surface when there is one;
 * the rest goes through SDL.
 */
#include "engine/graphics/renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <glm/common.hpp>

#include "engine/system/application.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr SDL_Color kBackground = {0x86, 0xD6, 0xFB, 0xFF};
/// Textures that are out of sight are kept, up to this many screens' worth of pixels.
constexpr float kSpareScreens = 1;
// White at full opacity, which leaves a texture's colours as they are.
constexpr Uint32 kUntinted = 0xFFFFFFFF;

int Round(float value) { return static_cast<int>(std::lround(value)); }
// Clamped first, as a value beyond 0 to 1 would wrap round in eight bits; 0.5 becomes 128.
Uint8 Channel(float value) { return static_cast<Uint8>(Round(Clamp01(value) * 255)); }

TextureCache::Pixels WholePixels(Vec2 size) {
  return {std::max(Round(size.x), 1), std::max(Round(size.y), 1)};
}

/// The size is rounded apart from the place, so that a moving picture keeps its texture.
SDL_Rect Around(Vec2 centre, Vec2 size) {
  // A width of 10.2 is 10 wherever the centre lies, while the left edge goes from 15 to 16 as the
  // centre moves from 20.4 to 20.6.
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

float PixelsPerUnit(const SDL_Rect& screen) { return float(screen.w) / Application::CanvasSize().x; }

bool IsSolid(const Quad& quad) {
  // A solid quad replaces all that lies beneath it. A turned one does not count, since it leaves
  // the corners of its bounds uncovered.
  return quad.color.a >= 1 && quad.angle == 0 && (!quad.drawable || quad.drawable->opaque);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target, std::function<SDL_Surface*()> surface)
    : target(target), surface(std::move(surface)), textures(target), strips(target) {
  SDL_RendererInfo info;
  SDL_GetRendererInfo(target, &info);
  software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Renderer::Invalidate() {
  // Gets the next Draw past its early return, provided that the node revision is not 0; forgetting
  // the damage then makes the whole screen count as changed.
  drawnRevision = 0;
  damage.Forget();
}

std::vector<SDL_Rect> Renderer::Draw(bool patient) {
  // An unchanged scene is still drawn again while textures are unsettled.
  if (drawnRevision == Node::Revision() && !textures.Unsettled()) return {};
  drawnRevision = Node::Revision();
  const SDL_Rect screen{0, 0, Round(Application::ScreenPixels().x), Round(Application::ScreenPixels().y)};
  ui::Canvas::Paint(painter);
  // Asking once without waiting lets the pictures be painted side by side.
  if (patient) Prepare(screen, false, true);
  Prepare(screen, patient);
  std::vector<SDL_Rect> changes = Changes(screen);
  // Other targets may lose the last frame's pixels once it is presented, so any change there means
  // drawing the whole screen.
  if (!software && !changes.empty()) changes = {screen};
  const auto start = std::chrono::steady_clock::now();
  if (software && surface && !changes.empty()) {
    // SDL queues its commands, so they are carried out before anything else writes to the same
    // surface.
    SDL_RenderFlush(target);
    strips.DrawInto(surface());
  }
  for (const SDL_Rect& area : changes) DrawArea(area);
  // Flushed before the clock is read, so that queued drawing counts towards the time.
  SDL_RenderFlush(target);
  strips.DrawInto(nullptr);
  textures.NoteDrawingTime(std::chrono::steady_clock::now() - start);
  textures.EndFrame(static_cast<size_t>(kSpareScreens * float(screen.w * screen.h)));
  return changes;
}

std::optional<Renderer::Blit> Renderer::Place(const Quad& quad, const SDL_Rect& screen) {
  const float pixelsPerUnit = PixelsPerUnit(screen);
  const Vec2 centre = quad.centre * pixelsPerUnit;
  const Vec2 size = glm::abs(quad.size) * pixelsPerUnit;
  // A turned quad covers its upright bounds and a margin of 4 pixels in all: 100 by 40 at 90
  // degrees reaches over 44 by 104.
  const Vec2 reach =
      quad.angle == 0 ? size : Transform{{}, Vec2(1), quad.angle}.Bounds({{}, size}).size + 4.0F;
  const SDL_Rect clip = Around(quad.clip.Centre() * pixelsPerUnit, quad.clip.size * pixelsPerUnit);
  const Color& color = quad.color;
  Blit blit{&quad,
            nullptr,
            Around(centre, size),
            Around(centre, reach),
            {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)},
            (quad.size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (quad.size.y < 0 ? SDL_FLIP_VERTICAL : 0),
            IsSolid(quad)};
  // Clipping narrows only the covered part. The destination stays whole, so a cut-off picture
  // keeps its scale.
  const bool seen = blit.color.a != 0 && size.x >= 0.5F && size.y >= 0.5F &&
                    SDL_IntersectRect(&blit.covered, &clip, &blit.covered) &&
                    SDL_IntersectRect(&blit.covered, &screen, &blit.covered);
  return seen ? std::optional(blit) : std::nullopt;
}

bool Renderer::FindTexture(Blit& blit, const SDL_Rect& screen) {
  if (!blit.quad->drawable) return true;
  // Both sizes are passed: the one on screen now, and the one before any node's scale.
  blit.texture = textures.Get(*blit.quad, {blit.destination.w, blit.destination.h},
                              WholePixels(blit.quad->restSize * PixelsPerUnit(screen)));
  return blit.texture != nullptr;
}

void Renderer::Prepare(const SDL_Rect& screen, bool patient, bool ahead) {
  textures.BeginFrame(patient, ahead);
  blits.clear();
  // From the top down, so that nothing beneath a picture that fills the screen is even loaded.
  bool screenIsFilled = false;
  for (size_t above = painter.quads.size(); above > 0; --above) {
    const Quad& quad = painter.quads[above - 1];
    if (screenIsFilled) {
      // A backdrop down there shows again with the next change of screen.
      if (quad.drawable && quad.drawable->large && quad.drawable->opaque) textures.Keep(*quad.drawable);
    } else if (std::optional<Blit> blit = Place(quad, screen)) {
      // The texture must be at hand before the quad hides anything; until then, what lies beneath
      // is still drawn.
      screenIsFilled = blit->solid && Covers(blit->covered, screen) && FindTexture(*blit, screen);
      blits.push_back(*blit);
    }
  }
  std::ranges::reverse(blits);
  // From the bottom up, so that a panel is painted before what lies on it.
  for (Blit& blit : blits) FindTexture(blit, screen);
  // Pictures without a texture are left out of this frame; plain colours never have one and stay.
  std::erase_if(blits, [](const Blit& blit) { return blit.quad->drawable && !blit.texture; });
}

std::vector<SDL_Rect> Renderer::Changes(const SDL_Rect& screen) {
  damage.BeginFrame(screen.w, screen.h);
  for (const Blit& blit : blits) {
    Hash hash;
    // Whatever alters the pixels goes into the key, or a change would go unnoticed and the old
    // pixels would stay on screen.
    hash.Add(blit.texture ? blit.texture->key : 0).Add(std::bit_cast<int>(blit.color));
    hash.Add(blit.quad->angle).Add(blit.flip);
    damage.Add(blit.covered, AddRect(AddRect(hash, blit.destination), blit.covered).value);
  }
  return damage.Changes();
}

void Renderer::DrawArea(const SDL_Rect& area) {
  // The background is needed only where the lowest blit does not already replace every pixel of
  // the area.
  const bool backed = !blits.empty() && blits.front().solid && Covers(blits.front().covered, area);
  if (!backed) Fill(area, kBackground);
  for (const Blit& blit : blits) {
    SDL_Rect visible;
    // Drawing stays within the area. As the areas do not overlap, a see-through blit that spans
    // two of them is blended once on each pixel.
    if (!SDL_IntersectRect(&blit.covered, &area, &visible)) continue;
    if (blit.texture)
      Copy(blit, visible);
    else if (SDL_IntersectRect(&blit.destination, &visible, &visible))
      Fill(visible, blit.color);
  }
}

void Renderer::Fill(const SDL_Rect& area, SDL_Color color) {
  const bool seeThrough = color.a != SDL_ALPHA_OPAQUE;
  // Set anew each time, since the clip left by the previous draw would cut this one.
  SDL_RenderSetClipRect(target, &area);
  if (strips.DrawsDirectly() || (software && seeThrough)) return strips.Fill(area, color);
  SDL_SetRenderDrawBlendMode(target, seeThrough ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(target, color.r, color.g, color.b, color.a);
  SDL_RenderFillRect(target, &area);
}

void Renderer::Copy(const Blit& blit, const SDL_Rect& visible) {
  SDL_Texture* texture = blit.texture->handle.get();
  const SDL_Color color = blit.color;
  const bool upright = blit.quad->angle == 0 && blit.flip == 0;
  // Neither tinted nor resized. On a software target without direct drawing, only such upright
  // copies are left to SDL; other upright ones go to the strips.
  const bool plain = std::bit_cast<Uint32>(color) == kUntinted &&
                     blit.texture->size == TextureCache::Pixels{blit.destination.w, blit.destination.h};
  // The clip limits the copy to the visible part while the whole destination is passed on, so the
  // scaling is the same whichever area is redrawn.
  SDL_RenderSetClipRect(target, &visible);
  if (upright && (strips.DrawsDirectly() || (software && !plain)))
    return strips.Copy(texture, blit.destination, visible, color);
  // These settings stay with the texture, which several blits may share, so they are set before
  // each copy.
  SDL_SetTextureBlendMode(texture, blit.solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  if (upright)
    SDL_RenderCopy(target, texture, nullptr, &blit.destination);
  else
    SDL_RenderCopyEx(target, texture, nullptr, &blit.destination, blit.quad->angle, nullptr,
                     SDL_RendererFlip(blit.flip));
  // What is blended directly afterwards must come on top.
  if (strips.DrawsDirectly()) SDL_RenderFlush(target);
}

}  // namespace engine
