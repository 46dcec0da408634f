#include <CLI/CLI.hpp>
#include <chrono>
#include <future>
#include <optional>
#include <random>

#include "app/setup/developer_commands.h"
#include "app/setup/game.h"
#include "engine/system/files.h"
#include "engine/system/services.h"
#include "engine/system/window.h"
#include "platform/rooms/relay_address.h"
#include "server/server.h"

int main(int argc, char** argv) try {
  app::GameOptions options;
  std::string windowSize = "1280x720";
  bool fullscreen = false;
  CLI::App commandLine("Plumvale, a bingo game", "plumvale");
  commandLine.add_option("--data-dir", options.runtime.dataFolder, "Where the game keeps its data")
      ->type_name("DIR");
  commandLine.add_option("--server", options.serverUrl, "Play on a shared plumvale-server")->type_name("URL");
  commandLine.add_option("--window", windowSize, "The window's size")->type_name("WxH");
  commandLine.add_flag("--fullscreen", fullscreen, "Fill the screen");
  commandLine.set_version_flag("--version", "Plumvale " PLUMVALE_VERSION);
  // The developer tools answer to options that --help does not list, since their cheats pay through the
  // wallet.
  app::DeveloperOptions developer;
  app::AddDeveloperOptions(commandLine, developer);
  try {
    commandLine.parse(argc, argv);
  } catch (const CLI::Success& helpOrVersion) {
    return commandLine.exit(helpOrVersion);
  } catch (const CLI::ParseError& mistake) {
    throw std::invalid_argument(std::string(mistake.what()) + " (--help lists the flags)");
  }
  if (const std::optional<int> exitCode = app::RunDeveloperCommand(developer)) return *exitCode;
  options.tool = app::ParseDeveloperTool(developer.tool);
  if (!options.serverUrl.empty() && !platform::RelayAddress::Of(options.serverUrl)) {
    throw std::invalid_argument("--server wants an address such as http://example.org:8750, not \"" +
                                options.serverUrl + "\"");
  }

  engine::RuntimeSettings& settings = options.runtime;
  settings.screenPixels = app::ParseWindowSize(windowSize);
  if (settings.dataFolder.empty()) settings.dataFolder = engine::Files::DefaultDataFolder("Plumvale");
  settings.seed = std::random_device()();
  settings.wallClock = [] {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  };
  // The game sets itself up while the window opens: the one waits for its files, the other for the display.
  // Until the window is open the game makes no frame and draws nothing.
  std::optional<app::Game> game;
  std::future<void> settingUp =
      std::async(std::launch::async, [&] { game.emplace(options, app::FirstScene(options.tool)); });
  engine::Window window("Plumvale", settings.screenPixels, fullscreen);
  try {
    settingUp.get();
  } catch (const std::exception& failure) {
    // The game has written it to its log too; a player who started it from a menu sees no terminal.
    std::fprintf(stderr, "plumvale: %s\n", failure.what());
    window.ShowError("Plumvale cannot start", failure.what());
    return 1;
  }
  if (const auto* server = engine::Services::TryGet<server::Server>(); server && server->Notice())
    window.ShowError("Plumvale",
                     "Your saved game could not be read, so a new one begins.\n\n" + *server->Notice());
  window.Run(game->runtime);
  return 0;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "plumvale: %s\n", failure.what());
  return 1;
}
