#pragma once

#include <memory>
#include <string>

#include "engine/graphics/geometry.h"

namespace engine {

class Runtime;

/// The game's window: it feeds the runtime with input and real time, and shows its frames.
class Window {
 public:
  /// Throws when there is no display.
  Window(const std::string& title, Vec2 size, bool fullscreen);
  ~Window();

  /// Runs frames until the window is closed or the game quits.
  void Run(Runtime& runtime);
  /// Draws the scenes as they stand, for a caller that steps the runtime itself.
  void Show();
  /// Tells the player of a fault in a dialog over the window, and waits until it is closed. Tells whether
  /// there was a display to show it on.
  bool ShowError(const std::string& title, const std::string& message) const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace engine
