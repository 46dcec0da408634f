#pragma once

#include <string>
#include <vector>

#include "server_support/child_process.h"

/// A `plumvale-play` process on a shared server that takes script lines as a test goes, so that several games
/// can take turns.
class ScriptGame {
 public:
  ScriptGame(const std::string& serverUrl, std::string dataFolder, int seed);

  /// Sends lines without waiting for them.
  void Begin(const std::string& lines) const;
  /// Waits for the lines sent by `Begin` and returns what they printed.
  std::string Finish();
  std::string Play(const std::string& lines) {
    Begin(lines);
    return Finish();
  }
  /// The first line of its log that matches `pattern`, or nothing.
  std::string LogLine(const std::string& pattern) const;

  const std::string dataFolder;
  server_support::ChildProcess game;
};

/// Lets every game in `running` go on in short steps until `text` is on `game`'s screen; throws when it never
/// comes.
void AwaitScreen(ScriptGame& game, const std::string& text, const std::vector<ScriptGame*>& running);
