/*
 * Starts the engine, registers the services and then loads the first scene, in that order, so that
 * the scene finds its services. It also reads the window size from the command line.
 */
#include "app/setup/game.h"

#include <stdexcept>

#include "app/setup/services.h"
#include "engine/loading/scenes.h"
#include "engine/loading/values.h"

namespace app {
namespace {

constexpr int kSmallestSide = 200, kLargestSide = 8192;

engine::RuntimeSettings Complete(engine::RuntimeSettings settings) {
  settings.version = PLUMVALE_VERSION;
  settings.sceneList = {"launch", "main"};
  return settings;
}

}  // namespace

engine::Vec2 ParseWindowSize(const std::string& text) {
  const auto words = engine::Split(text, "x");
  std::vector<int> sides;
  for (const std::string_view side : words) {
    // At most four digits are parsed, so the number stays below 10000 and cannot overflow.
    if (side.size() <= 4 && side.find_first_not_of("0123456789") == std::string_view::npos)
      sides.push_back(engine::Parse<int>(side));
  }
  std::erase_if(sides, [](int side) { return side < kSmallestSide || side > kLargestSide; });
  // "1280x100" fails because 100 is filtered out and one side is left. The word count catches
  // "1280x720x5", where the filter drops the 5 and leaves two valid sides.
  if (words.size() != 2 || sides.size() != 2)
    throw std::invalid_argument("--window wants a size such as 1280x720, not \"" + text + "\"");
  return {sides[0], sides[1]};
}

Game::Game(const GameOptions& options, const std::string& firstScene) : runtime(Complete(options.runtime)) {
  try {
    if (NeedsBackend(options.tool)) {
      ProvideServices(options);
    } else {
      ProvideToolServices(options);
    }
  } catch (const std::exception& failure) {
    // Recorded before the exception leaves the constructor, because leaving it destroys the
    // runtime member.
    engine::Runtime::RecordStartFailure(failure.what());
    throw;
  }
  if (options.tool == DeveloperTool::Overlay) overlay = std::make_unique<OverlayLoader>();
  if (!firstScene.empty()) engine::Scenes::Load(firstScene);
}

}  // namespace app
