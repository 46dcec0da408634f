/*
 * Maps the --tool name to a tool, its first scene and its need for a backend, and loads the
 * overlay scene during play. The loader checks its conditions at the start of a frame instead of
 * waiting for a sign-in event.
 */
#include "app/setup/developer_tools.h"

#include <stdexcept>

#include "engine/loading/scenes.h"
#include "engine/system/application.h"
#include "player/player_manager.h"
#include "tools/overlay/tool_overlay.h"

namespace app {
namespace {

constexpr int kMainScene = 1;
constexpr const char* kOverlayScene = "tools/overlay";

}  // namespace

DeveloperTool ParseDeveloperTool(const std::string& name) {
  if (name.empty()) return DeveloperTool::None;
  if (name == "simulator") return DeveloperTool::Simulator;
  if (name == "overlay") return DeveloperTool::Overlay;
  if (name == "rooms-test") return DeveloperTool::RoomsTest;
  throw std::invalid_argument("--tool wants simulator, overlay or rooms-test, not \"" + name + "\"");
}

std::string FirstScene(DeveloperTool tool) {
  switch (tool) {
    case DeveloperTool::Simulator:
      return "tools/simulator";
    case DeveloperTool::RoomsTest:
      return "tools/rooms_test";
    // The overlay lies over the normal game, so it begins with the same scene as a run without a
    // tool.
    case DeveloperTool::None:
    case DeveloperTool::Overlay:
      break;
  }
  return "launch";
}

bool NeedsBackend(DeveloperTool tool) { return tool != DeveloperTool::Simulator; }

OverlayLoader::OverlayLoader() {
  // Over the signed-in game. A game reset loads the main scene again, and the overlay with it is gone: it
  // comes back with the next sign-in.
  engine::Application::OnFrameStart.Subscribe(this, [this] {
    // The flag keeps later frames from asking again while the overlay has no instance yet. Once
    // there is one the flag is cleared, so the overlay can be requested anew after it is gone.
    if (ToolOverlay::Instance) {
      requested = false;
    } else if (engine::Scenes::ActiveIndex() == kMainScene && !requested && PlayerManager::Instance &&
               PlayerManager::Instance->IsLoggedIn()) {
      requested = true;
      engine::Scenes::Load(kOverlayScene, engine::Scenes::Mode::Additive);
    }
  });
}

}  // namespace app
