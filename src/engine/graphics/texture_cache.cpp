/*
 * Paints drawables into SDL textures and spreads that work over frames and worker threads. A frame
 * runs from BeginFrame, which sets the time budget, through calls to Get, to EndFrame, which drops
 * unwanted jobs and old textures. Get looks for a fitting texture and turns to Make on a miss;
 * Make paints at once or on a worker and passes the bitmap to Upload. The frame number stamped on
 * a texture decides whether it counts as in use or may be freed.
 */
#include "engine/graphics/texture_cache.h"

#include <SDL_render.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// A screen that needs longer gets its pictures over the first frames of its entrance.
constexpr std::chrono::milliseconds kPaintingTimePerFrame(4);
/// Painting and drawing together should fit in this, so a frame that was slow to draw paints less, down to
/// the least time. Drawing takes longest while a screen comes in, which is when its pictures are painted.
constexpr std::chrono::milliseconds kFrameGoal(18), kLeastPaintingTime(1);
/// A texture of this many pixels may take that long alone, so it is begun only early in the frame.
constexpr size_t kSlowTexturePixels = 100'000;
constexpr size_t kLargestTexturePixels = 9'000'000;

size_t Area(TextureCache::Pixels size) { return size_t(size.width) * size.height; }

std::uint64_t KeyOf(const Quad& quad, TextureCache::Pixels size) {
  Hash hash;
  hash.Add(quad.drawable->key)
      .Add(size.width)
      .Add(size.height)
      .Add(quad.style.sector)
      .Add(int{quad.style.cover});
  // The border goes in as a whole number of 1/64 steps, so tinier differences share one texture.
  return hash.Add(static_cast<int>(quad.style.borderUnit * float(size.width) * 64)).value;
}

}  // namespace

void TextureCache::BeginFrame(bool waitForTextures, bool handOut) {
  ++frame;
  patient = waitForTextures;
  ahead = handOut && !waitForTextures;
  unsettled = false;
  pixelsInUse = 0;
  paintingTime = {};
  // Drawing that took 16 ms leaves 2 ms for painting, 5 ms leaves the full 4, and 30 ms still
  // leaves 1.
  paintingBudget =
      std::clamp<Clock::duration>(kFrameGoal - drawingTime, kLeastPaintingTime, kPaintingTimePerFrame);
  wantedBefore = std::exchange(wanted, {});
}

const TextureCache::Texture* TextureCache::Get(const Quad& quad, Pixels shown, Pixels atRest) {
  const bool exact = !quad.fleeting && Area(shown) <= kLargestTexturePixels;
  const std::uint64_t key = KeyOf(quad, exact ? shown : atRest);
  Texture* texture = Find(key);
  if (!texture) {
    wanted.insert(key);
    const bool steady = patient || !exact || shown == atRest || wantedBefore.contains(key);
    if (steady) texture = Make(quad, exact ? shown : atRest, key);
    unsettled |= texture == nullptr;
  }
  // A quad whose exact size is not ready falls back to its at-rest texture, then, if large, to any
  // size, before a new at-rest one is made.
  if (!texture) texture = Find(KeyOf(quad, atRest));
  if (!texture && quad.drawable->large) texture = AnySizeOf(*quad.drawable);
  if (!texture) {
    // Without this entry EndFrame would drop the background job before its bitmap is fetched.
    wanted.insert(KeyOf(quad, atRest));
    texture = Make(quad, atRest, KeyOf(quad, atRest));
    unsettled |= texture == nullptr;
  }
  return Use(texture);
}

TextureCache::Texture* TextureCache::Use(Texture* texture) {
  // The area is added only at the first use in a frame, so quads sharing a texture count once.
  if (texture && std::exchange(texture->lastFrame, frame) != frame) pixelsInUse += Area(texture->size);
  return texture;
}

TextureCache::Texture* TextureCache::Find(std::uint64_t key) {
  const auto found = textures.find(key);
  return found == textures.end() ? nullptr : &found->second;
}

TextureCache::Texture* TextureCache::AnySizeOf(const Drawable& drawable) {
  Texture* latest = nullptr;
  for (auto& [key, texture] : textures) {
    if (texture.drawableKey == drawable.key && (!latest || texture.lastFrame > latest->lastFrame))
      latest = &texture;
  }
  return latest;
}

TextureCache::Texture* TextureCache::Make(const Quad& quad, Pixels size, std::uint64_t key) {
  const auto paint = [drawable = quad.drawable, size, style = quad.style] {
    return drawable->Paint(size.width, size.height, style);
  };
  const bool slow = Area(size) >= kSlowTexturePixels;
  // With a 4 ms budget, a slow texture is no longer begun after about 1.33 ms of painting.
  const bool outOfTime = !patient && paintingTime > paintingBudget / (slow ? 3 : 1);
  const bool inBackground =
      quad.drawable->large || painting.contains(key) || ((outOfTime || ahead) && quad.drawable->threadSafe);
  if (inBackground) {
    const auto [job, added] = painting.try_emplace(key);
    if (added) {
      // The queued lambda co-owns the task, so it can still run after EndFrame has dropped the
      // future.
      const auto task = std::make_shared<std::packaged_task<Bitmap()>>(paint);
      job->second = task->get_future();
      Worker& painter =
          quad.drawable->opaque ? backdropPainter : otherPainters[nextPainter++ % otherPainters.size()];
      painter.Add([task] { (*task)(); });
    }
    if (!patient && job->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
      return nullptr;
  }
  // Out of time, a small bitmap finished by a worker is still uploaded, while a slow one stays in
  // `painting` for a later frame.
  if (outOfTime && (slow || !inBackground)) return nullptr;
  const Clock::time_point start = Clock::now();
  Texture* texture =
      Upload(inBackground ? painting.extract(key).mapped().get() : paint(), *quad.drawable, key);
  paintingTime += Clock::now() - start;
  return texture;
}

TextureCache::Texture* TextureCache::Upload(const Bitmap& bitmap, const Drawable& drawable,
                                            std::uint64_t key) {
  SDL_Texture* handle =
      SDL_CreateTexture(renderer, drawable.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                        SDL_TEXTUREACCESS_STREAMING, bitmap.width, bitmap.height);
  if (!handle) return nullptr;
  SDL_UpdateTexture(handle, nullptr, bitmap.bytes.data(), bitmap.width * Bitmap::kChannels);
  SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
  const Pixels size{bitmap.width, bitmap.height};
  // The sum holds because Make is called only for keys that Find has just missed; replacing an
  // entry would count its pixels twice.
  heldPixels += Area(size);
  return &(textures[key] = {{handle, &SDL_DestroyTexture}, size, key, drawable.key});
}

void TextureCache::EndFrame(size_t sparePixels) {
  std::erase_if(painting, [this](const auto& job) { return !wanted.contains(job.first); });
  if (heldPixels <= pixelsInUse + sparePixels) return;
  std::vector<const Texture*> spare;
  for (const auto& [key, texture] : textures) {
    // Textures used this frame are left out, so the pointers Get returned during it stay valid.
    if (texture.lastFrame != frame) spare.push_back(&texture);
  }
  std::ranges::sort(spare, {}, &Texture::lastFrame);
  for (const Texture* oldest : spare) {
    // Freeing goes on down to three quarters of the spare room, so that it need not recur every
    // frame: with 10 million pixels in use and 4 million spare, it starts above 14 million and
    // stops at 13.
    if (heldPixels <= pixelsInUse + sparePixels * 3 / 4) break;
    heldPixels -= Area(oldest->size);
    textures.erase(std::uint64_t{oldest->key});
  }
}

}  // namespace engine
