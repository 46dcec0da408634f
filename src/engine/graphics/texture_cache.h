#pragma once

#include <array>
#include <chrono>
#include <future>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "engine/graphics/painter.h"
#include "engine/system/worker.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// Keeps drawables as textures of just the size they are shown at, so that drawing them is a plain copy.
class TextureCache {
 public:
  struct Pixels {
    int width = 0, height = 0;
    bool operator==(const Pixels&) const = default;
  };
  struct Texture {
    std::shared_ptr<SDL_Texture> handle;
    Pixels size;
    std::uint64_t key = 0, drawableKey = 0;
    long long lastFrame = 0;
  };

  explicit TextureCache(SDL_Renderer* renderer) : renderer(renderer) {}

  /// With `patient`, every texture is exact and ready when asked for: for screenshots. With `ahead`, a pass
  /// that comes before a patient one, every picture that can be painted off this thread is handed out, so
  /// that they are all painted side by side.
  void BeginFrame(bool patient, bool ahead = false);
  /// The best texture there is for the quad; null while it is still on its way, because it is large or the
  /// frame has used up its time for painting. An exact one is made once the quad has kept its size for two
  /// frames.
  const Texture* Get(const Quad& quad, Pixels shown, Pixels atRest);
  /// What drawing the last frame took: a frame that is slow to draw leaves less time for painting.
  void NoteDrawingTime(std::chrono::steady_clock::duration spent) { drawingTime = spent; }
  /// Counts the drawable's latest texture, if it has one, as in use.
  void Keep(const Drawable& drawable) { Use(AnySizeOf(drawable)); }
  /// Frees the textures that have been out of sight the longest, until about `sparePixels` of them are left.
  void EndFrame(size_t sparePixels);
  /// True when another frame would get better textures.
  bool Unsettled() const { return unsettled; }

 private:
  Texture* Use(Texture* texture);
  Texture* Find(std::uint64_t key);
  Texture* Make(const Quad& quad, Pixels size, std::uint64_t key);
  Texture* AnySizeOf(const Drawable& drawable);
  Texture* Upload(const Bitmap& bitmap, const Drawable& drawable, std::uint64_t key);

  SDL_Renderer* renderer;
  std::unordered_map<std::uint64_t, Texture> textures;
  std::unordered_set<std::uint64_t> wanted, wantedBefore;
  std::unordered_map<std::uint64_t, std::future<Bitmap>> painting;
  size_t heldPixels = 0, pixelsInUse = 0;
  long long frame = 0;
  std::chrono::steady_clock::duration paintingTime{}, paintingBudget{}, drawingTime{};
  bool patient = false, ahead = false, unsettled = false;
  /// Backdrops have their own, so that they hold up nothing else.
  Worker backdropPainter;
  std::array<Worker, 3> otherPainters;
  size_t nextPainter = 0;
};

}  // namespace engine
