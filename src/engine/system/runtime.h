#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/application.h"

namespace engine {

/// Everything that is handed in to the engine.
struct RuntimeSettings {
  std::string dataFolder;
  std::string version = "1.0";
  /// The scenes that can be loaded by index.
  std::vector<std::string> sceneList;
  std::uint64_t seed = 0;
  /// Seconds since 1970 in UTC; other threads call it too.
  std::function<double()> wallClock;
  Vec2 screenPixels = Application::kCanvasSize;
  /// The pixels at each side of the screen that a notch or a system bar covers; none on a desktop.
  Edges safeAreaInsets;
  /// Frames wait for background work, so that the same seed and input give the same game.
  bool lockstep = false;
  bool logToTerminal = true;
};

/// One run of the engine, with or without a window. Only one exists at a time.
class Runtime {
 public:
  /// Throws, with a message for the player, when the data folder or config.json cannot be used.
  explicit Runtime(RuntimeSettings settings);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  static Runtime& Current();
  /// Writes why the game cannot start to log.txt alone, and closes the log: the caller tells the player.
  static void RecordStartFailure(std::string_view text);
  const RuntimeSettings& Settings() const { return settings; }

  /// Runs one frame: posted work, input, updates, sequences, destruction, scene loads, preferences.
  void Step(double seconds);
  void Resize(Vec2 screenPixels);
  /// Pauses or resumes; asking for the state it is in does nothing.
  void SetMinimised(bool value);
  bool Minimised() const { return minimised; }
  /// True while a frame runs; its end commits what it changed.
  bool InFrame() const { return inFrame; }

  bool quitRequested = false;

 private:
  /// Holds the data folder for this process alone.
  class FolderLock {
   public:
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

   private:
    int descriptor = -1;
  };

  RuntimeSettings settings;
  FolderLock lock;
  bool minimised = false;
  bool inFrame = false;
};

}  // namespace engine
