#pragma once

#include <memory>

#include "app/setup/developer_tools.h"
#include "engine/system/runtime.h"
#include "platform/backend/fault.h"

namespace app {

/// What the command line, or the play driver, decides about a run.
struct GameOptions {
  engine::RuntimeSettings runtime;
  /// A shared server's address; empty for the server inside the game.
  std::string serverUrl;
  /// No window and no sound; frames run as fast as they can and wait for the services.
  bool headless = false;
  /// Trouble for backend calls; none when empty.
  platform::FaultSource faults;
  /// A developer tool to open; only hidden options set one.
  DeveloperTool tool = DeveloperTool::None;
};

/// Reads "1280x720"; throws std::invalid_argument at anything else.
engine::Vec2 ParseWindowSize(const std::string& text);

/// The engine with the game's services, from its first scene until it is destroyed.
class Game {
 public:
  explicit Game(const GameOptions& options, const std::string& firstScene = "launch");

  engine::Runtime runtime;

 private:
  std::unique_ptr<OverlayLoader> overlay;
};

}  // namespace app
