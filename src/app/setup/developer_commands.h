#pragma once

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace app {

/// The hidden options of the developer tools.
struct DeveloperOptions {
  std::string tool;
  /// "cards" or "avatars".
  std::string exportKind;
  std::string out;
  /// A file, or "-" for standard input.
  std::string playerRecord;
  std::string hiddenObjectsFolder;
  std::string room;
};

/// Adds them to the command line, out of --help.
void AddDeveloperOptions(CLI::App& commandLine, DeveloperOptions& options);
/// Runs a command that needs no window (an export, the record viewer, the hidden-object builder) and gives
/// the program's exit code; nothing when none was asked for.
std::optional<int> RunDeveloperCommand(const DeveloperOptions& options);

}  // namespace app
