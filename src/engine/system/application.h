#pragma once

#include <string>

#include "engine/graphics/geometry.h"
#include "engine/scene/event.h"

namespace engine {

/// The running program and its screen.
class Application {
 public:
  /// The smallest canvas. A window of another shape gets a wider or a taller one.
  static constexpr Vec2 kCanvasSize{1280, 720};

  /// Minimising raises OnFocus(false) and OnPause(true); coming back raises OnPause(false) and OnFocus(true).
  static inline Event<bool> OnPause, OnFocus;
  /// Raised before the scenes are destroyed at exit.
  static inline Event<> OnQuit;
  /// Raised at the very start of each frame, for services that have something to poll.
  static inline Event<> OnFrameStart;
  /// Raised at the very end of each frame, once its preferences have been handed to the disk.
  static inline Event<> OnFrameEnd;
  /// Raised once the window shows its first frame: work that would slow that frame down waits for it.
  static inline Event<> OnWindowOpen;

  /// One number, such as "1.0".
  static const std::string& Version();
  /// Ends the program after this frame.
  static void Quit();

  static Vec2 CanvasSize();
  static Vec2 ScreenPixels();
  /// The part of the canvas that no notch or system bar covers; on a desktop, all of it.
  static Rect SafeArea();
  static float Dpi();
  static int SystemMemoryMegabytes();
  static void SetTargetFrameRate(int framesPerSecond);
  static int TargetFrameRate();
  static void KeepScreenAwake();
  static void SetClipboard(const std::string& text);
  /// Hands the address to the system. Game code uses the platform's URL opener, which checks it first.
  static bool OpenUrl(const std::string& url);
  /// The user's first language, such as "es"; empty when unknown.
  static std::string SystemLanguage();
};

}  // namespace engine
