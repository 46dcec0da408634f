#pragma once

#include <memory>
#include <string>

#include "engine/graphics/geometry.h"

namespace engine {

/// Draws the running game into memory with the software renderer: for screenshots, tests and benchmarks.
class Offscreen {
 public:
  /// As large as the game's screen is now.
  Offscreen();
  ~Offscreen();

  /// Draws as a window would; tells whether anything had changed.
  bool DrawFrame();
  /// Draws with every picture loaded, and saves a PNG file. Throws when it cannot be written.
  void Save(const std::string& path);
  /// Draws with every picture loaded, and reads one pixel.
  Color ColorAt(int x, int y);
  /// Reads one pixel of the last frame drawn.
  Color DrawnColorAt(int x, int y) const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace engine
