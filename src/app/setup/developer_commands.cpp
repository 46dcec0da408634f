/*
 * Registers the developer options on the command line and runs the commands that only produce
 * text. RunDeveloperCommand picks a command by the option that is filled; the command builds its
 * text with a tool and hands it to Deliver. Results go to a file or standard output and messages
 * to standard error, so piped output stays free of messages. The exit code is 0 on success and 1
 * on failure.
 */
#include "app/setup/developer_commands.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <iterator>

#include "engine/system/files.h"
#include "tools/editor/gs_player_analyzer.h"
#include "tools/editor/hog_helper.h"
#include "tools/export/export_command.h"

namespace app {
namespace {

constexpr const char* kHidden = "";

/// Writes the text to the file, or to standard output without one; tells whether it could.
bool Deliver(const std::string& text, const std::string& out, const char* what) {
  if (out.empty()) {
    // The text may still sit in the buffer after fwrite, so the flush is what brings out a write
    // error such as a full disk.
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0;
  }
  try {
    engine::Files::Write(out, text);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "plumvale: cannot write the %s to %s: %s\n", what, out.c_str(), failure.what());
    return false;
  }
  std::fprintf(stderr, "plumvale: wrote the %s to %s\n", what, out.c_str());
  return true;
}

int Export(const DeveloperOptions& options) {
  const tools::ExportResult result = tools::ExportCatalogue(options.exportKind);
  if (!result.document) {
    std::fprintf(stderr, "plumvale: no %s catalogue: %s\n", options.exportKind.c_str(),
                 result.failure.c_str());
    return 1;
  }
  return Deliver(result.document->ToJson(), options.out, "catalogue") ? 0 : 1;
}

/// Prints the older backend's player record held by the file, or by standard input for "-".
int ReadPlayerRecord(const std::string& file) {
  GSPlayerAnalyzer analyzer;
  if (file == "-") {
    // The stream-buffer iterator takes the input to its end without skipping white space, so the
    // record arrives unchanged.
    analyzer.JsonString.assign(std::istreambuf_iterator<char>(std::cin), {});
  } else if (const auto text = engine::Files::Read(file)) {
    analyzer.JsonString = *text;
  } else {
    std::fprintf(stderr, "plumvale: cannot read the player record %s\n", file.c_str());
    return 1;
  }
  const bool parsed = analyzer.Start();
  if (!parsed) std::fprintf(stderr, "plumvale: no player record: %s\n", analyzer.failure.c_str());
  // The description is printed even when parsing failed, but the exit code is then 1. Deliver
  // stands first because && would otherwise skip the output. The empty path means standard output,
  // so --out has no effect here.
  return Deliver(analyzer.Describe(), {}, "record") && parsed ? 0 : 1;
}

int BuildHiddenObjects(const DeveloperOptions& options) {
  const tools::HOGBuild build = tools::BuildHiddenObjects(options.hiddenObjectsFolder, options.room);
  if (!build.failure.empty()) {
    std::fprintf(stderr, "plumvale: no hidden objects: %s\n", build.failure.c_str());
    return 1;
  }
  return Deliver(build.json, options.out, "hidden objects") ? 0 : 1;
}

}  // namespace

void AddDeveloperOptions(CLI::App& commandLine, DeveloperOptions& options) {
  commandLine.add_option("--tool", options.tool)->group(kHidden);
  commandLine.add_option("--export", options.exportKind)->group(kHidden);
  commandLine.add_option("--out", options.out)->group(kHidden);
  commandLine.add_option("--player-record", options.playerRecord)->group(kHidden);
  commandLine.add_option("--hidden-objects", options.hiddenObjectsFolder)->group(kHidden);
  commandLine.add_option("--room", options.room)->group(kHidden);
}

// The first filled option in this order wins: with both --export and --player-record, only the
// export runs. --tool is not looked at, so a run with that option alone gets no exit code here.
std::optional<int> RunDeveloperCommand(const DeveloperOptions& options) {
  if (!options.exportKind.empty()) return Export(options);
  if (!options.playerRecord.empty()) return ReadPlayerRecord(options.playerRecord);
  if (!options.hiddenObjectsFolder.empty()) return BuildHiddenObjects(options);
  return std::nullopt;
}

}  // namespace app
