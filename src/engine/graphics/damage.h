#pragma once

#include <SDL_rect.h>

#include <vector>

#include "engine/graphics/drawable.h"

namespace engine {

/// Finds the parts of the screen that differ from the last frame, by comparing what was drawn on each tile.
class Damage {
 public:
  void BeginFrame(int width, int height);
  /// Notes that something, told apart by `key`, is drawn over that area.
  void Add(const SDL_Rect& area, std::uint64_t key);
  /// Rectangles that do not overlap and together cover every change.
  std::vector<SDL_Rect> Changes();
  /// Makes the next frame count as changed all over.
  void Forget() { before.clear(); }

 private:
  SDL_Rect screen{};
  int columns = 0;
  std::vector<Hash> tiles, before;
};

}  // namespace engine
