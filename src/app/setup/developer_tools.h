#pragma once

#include <memory>
#include <string>

#include "engine/scene/ref.h"

namespace app {

/// The developer tools that a hidden command-line option opens. The game's own flow reaches none of them.
enum class DeveloperTool { None, Simulator, Overlay, RoomsTest };

/// "simulator", "overlay" or "rooms-test"; throws std::invalid_argument at anything else.
DeveloperTool ParseDeveloperTool(const std::string& name);
/// The scene that a run with the tool begins with.
std::string FirstScene(DeveloperTool tool);
/// The simulator plays without a backend, an account or a login.
bool NeedsBackend(DeveloperTool tool);

/// Lays the testers' overlay over the game once the player has signed in, and again after a game reset.
class OverlayLoader : public engine::Object {
 public:
  OverlayLoader();

 private:
  bool requested = false;
};

}  // namespace app
