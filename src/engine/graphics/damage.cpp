/*
 * Finds the parts of the screen that differ from the last frame. BeginFrame resets a grid of
 * hashes, Add mixes a key into the tiles that its area covers, and Changes compares the grid with
 * the last one and returns merged rectangles. A frame needs the calls in that order, with Changes
 * once at the end, as it makes the grid the one to compare with next.
 */
#include "engine/graphics/damage.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kTilePixels = 32;

/// Adds the area, swallowing the rectangles that it touches.
void Merge(std::vector<SDL_Rect>& rects, SDL_Rect area) {
  for (auto other = rects.begin(); other != rects.end();) {
    // One pixel wider on each side, so tiles that only share an edge merge too.
    const SDL_Rect reach{area.x - 1, area.y - 1, area.w + 2, area.h + 2};
    if (SDL_HasIntersection(&reach, &*other)) {
      SDL_UnionRect(&area, &*other, &area);
      rects.erase(other);
      // The grown area may now touch rectangles that were passed before.
      other = rects.begin();
    } else {
      ++other;
    }
  }
  rects.push_back(area);
}

}  // namespace

void Damage::BeginFrame(int width, int height) {
  if (width != screen.w || height != screen.h) Forget();
  screen = {0, 0, width, height};
  columns = (width + kTilePixels - 1) / kTilePixels;
  tiles.assign(size_t(columns) * ((height + kTilePixels - 1) / kTilePixels), Hash());
}

void Damage::Add(const SDL_Rect& area, std::uint64_t key) {
  for (int row = area.y / kTilePixels; row <= (area.y + area.h - 1) / kTilePixels; ++row) {
    for (int column = area.x / kTilePixels; column <= (area.x + area.w - 1) / kTilePixels; ++column) {
      tiles[row * columns + column].Add(key);
    }
  }
}

std::vector<SDL_Rect> Damage::Changes() {
  std::vector<SDL_Rect> rects;
  for (int i = 0; i < std::ssize(before); ++i) {
    if (tiles[i].value == before[i].value) continue;
    Merge(rects, {i % columns * kTilePixels, i / columns * kTilePixels, kTilePixels, kTilePixels});
  }
  if (before.empty()) rects.push_back(screen);
  // Tiles at the right and bottom can reach past the screen.
  for (SDL_Rect& rect : rects) SDL_IntersectRect(&rect, &screen, &rect);
  before = tiles;
  return rects;
}

}  // namespace engine
