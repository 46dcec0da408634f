/*
 * Feeds script lines to a child game process and cuts what it prints into replies. Each batch ends
 * by saying a marker, and reading stops at that marker, so each `Begin` needs one `Finish` before
 * the next batch.
 */
#include "support/script_game.h"

#include <chrono>
#include <regex>
#include <stdexcept>
#include <thread>

#include "engine/system/files.h"

namespace {
constexpr const char* kPlayed = "-played-";
}  // namespace

ScriptGame::ScriptGame(const std::string& serverUrl, std::string dataFolder, int seed)
    : dataFolder(std::move(dataFolder)),
      game({"plumvale-play", "--server", serverUrl, "--data-dir", this->dataFolder, "--seed",
            std::to_string(seed)}) {}

void ScriptGame::Begin(const std::string& lines) const { game.Write(lines + "\nsay " + kPlayed + "\n"); }

std::string ScriptGame::Finish() {
  // The length before reading tells where this reply starts, so earlier replies are left out.
  const size_t known = game.Output().size();
  game.ReadUntil(kPlayed);
  return game.Output().substr(known);
}

std::string ScriptGame::LogLine(const std::string& pattern) const {
  const std::string log = engine::Files::Read(dataFolder + "/log.txt").value_or("");
  std::smatch found;
  return std::regex_search(log, found, std::regex(pattern)) ? found.str() : "";
}

void AwaitScreen(ScriptGame& game, const std::string& text, const std::vector<ScriptGame*>& running) {
  for (int step = 0; step < 150; ++step) {
    if (game.Play("screen").find(text) != std::string::npos) return;
    for (ScriptGame* each : running) each->Play("wait 0.1");
    // The pause grows with the square of the step: none up to step 3, 10 ms at step 10, 2220 ms at
    // step 149, about 111 seconds in all.
    std::this_thread::sleep_for(std::chrono::milliseconds(step * step / 10));
  }
  throw std::runtime_error("not seen: " + text + "\n" + game.Play("screen"));
}
