// plumvale-bench-game: the game's speed and memory, one "name value unit" a line. It needs a display.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <numeric>

#include "app/play/card_player.h"
#include "app/play/driver.h"
#include "engine/audio/mixer.h"
#include "engine/system/files.h"
#include "engine/system/services.h"
#include "engine/system/time.h"
#include "engine/system/window.h"
#include "server_support/child_process.h"
#include "server_support/temp_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kStarts = 9;
/// Fast enough to end soon, and slow enough that pictures load in the background as they do in play.
constexpr double kTourSpeed = 8;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Percentile(std::vector<double> values, size_t percent) {
  std::ranges::sort(values);
  return values.at((values.size() - 1) * percent / 100);
}

/// A line of the kernel's report on this process, such as "VmRSS:".
double Megabytes(const std::string& field) {
  const std::string status = engine::Files::Read("/proc/self/status").value();
  return std::stod(status.substr(status.find(field) + field.size())) / 1024;
}

void Print(std::string_view name, double value, std::string_view unit) {
  fmt::print("{} {:.2f} {}\n", name, value, unit);
  std::fflush(stdout);
}

void Play(app::Driver& driver, const std::string& script) {
  driver.PlayFile(PLUMVALE_BENCH_SCRIPTS "/" + script + ".play");
}

double StartMilliseconds(std::vector<std::string> command) {
  const Clock::time_point start = Clock::now();
  server_support::ChildProcess program(std::move(command));
  program.ReadUntil("The window is open.");
  return MillisecondsSince(start);
}

void MeasureFirstFrame() {
  std::vector<double> bare, game;
  for (int start = 0; start < kStarts; ++start) {
    const server_support::TempFolder folder;
    bare.push_back(StartMilliseconds({"plumvale-bench-bare-window"}));
    game.push_back(StartMilliseconds({"plumvale", "--data-dir", folder.Path()}));
  }
  Print("bare_window_ms", Percentile(bare, 50), "ms");
  Print("first_frame_ms", Percentile(game, 50), "ms");
  Print("first_frame_ratio", Percentile(game, 50) / Percentile(bare, 50), "x");
}

/// From the lobby through a four-card round, the summary and the shop, in a window and with sound.
void MeasureTour() {
  engine::Window window("Plumvale", engine::Application::kCanvasSize, false);
  app::Driver driver({.speed = kTourSpeed});
  engine::Services::Provide(std::make_shared<engine::Mixer>());
  std::vector<double> frames, roundFrames, roundLogic;
  driver.OnFrame.Subscribe(&driver, [&] {
    const Clock::time_point start = Clock::now();
    window.Show();
    const double logic = driver.LastFrameSeconds() * 1000;
    frames.push_back(logic + MillisecondsSince(start));
    if (!app::CardPlayer::RoundIsRunning()) return;
    roundFrames.push_back(frames.back());
    roundLogic.push_back(logic);
  });
  Play(driver, "arrive");
  frames.clear();
  Play(driver, "tour");
  Print("round_frame_ms", std::reduce(roundFrames.begin(), roundFrames.end()) / double(roundFrames.size()),
        "ms");
  Print("round_logic_p99_ms", Percentile(roundLogic, 99), "ms");
  Print("worst_frame_ms", Percentile(frames, 100), "ms");
  Print("peak_rss_mb", Megabytes("VmHWM:"), "MB");
}

void MeasureManyRounds() {
  app::Driver driver({});
  Play(driver, "arrive");
  driver.Play("rounds 10");
  const double warmMegabytes = Megabytes("VmRSS:");
  const double firstSecond = engine::Time::Now();
  const Clock::time_point start = Clock::now();
  driver.Play("rounds 100");
  Print("rss_growth_mb", Megabytes("VmRSS:") - warmMegabytes, "MB");
  Print("headless_speedup", (engine::Time::Now() - firstSecond) * 1000 / MillisecondsSince(start), "x");
}

}  // namespace

// Each measure gets a process of its own, so that one's memory does not count against the next.
int main(int argc, char** argv) try {
  const std::string_view measure = argc == 2 ? argv[1] : "";
  if (measure == "start")
    MeasureFirstFrame();
  else if (measure == "tour")
    MeasureTour();
  else if (measure == "rounds")
    MeasureManyRounds();
  else
    throw std::invalid_argument("name one measure: start, tour or rounds");
  return 0;
} catch (const std::exception& failure) {
  fmt::print(stderr, "plumvale-bench-game: {}\n", failure.what());
  return 1;
}
