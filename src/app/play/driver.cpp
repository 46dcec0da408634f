/*
 * Runs a headless game in lockstep and plays scripts against it. Play cuts a script into lines and
 * PlayLine hands each to PlayCommand::Run, whose commands act on the game through this driver.
 * Taps, drags and waits all move the game on through Step, which advances the clock and the game
 * by one frame, tells OnFrame's subscribers and then throws if the game has logged an exception.
 * Launch builds the game from the options; the options, the data folder and the clock outlive it,
 * so it can be closed and launched again.
 */
#include "app/play/driver.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "app/play/screen_reader.h"
#include "engine/loading/values.h"
#include "engine/system/files.h"
#include "engine/system/log.h"
#include "engine/ui/input.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using engine::Vec2;

/// A Monday morning, so that a script meets the same days every time.
constexpr double kFirstLaunchTime = 1'799'053'200;
constexpr int kDragFrames = 12;

/// A failure that already names its line and the screen.
class ReportedFailure : public PlayFailure {
 public:
  using PlayFailure::PlayFailure;
};

std::string MakeTemporaryFolder() {
  // mkdtemp writes the name it chose over the X's, so `pattern` ends up as the real path.
  std::string pattern = fs::temp_directory_path() / "plumvale-play-XXXXXX";
  if (!mkdtemp(pattern.data())) throw PlayFailure("cannot make a temporary folder");
  return pattern;
}

std::string ClockFile(const std::string& folder) { return folder + "/play-clock.txt"; }

/// A shared server keeps real time; a folder played before goes on from where its clock stood.
double StartingTime(const Driver::Options& options) {
  if (!options.serverUrl.empty()) {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  }
  // A missing clock file reads as 0, so the first launch time wins; a later saved time is kept.
  return std::max(kFirstLaunchTime,
                  std::atof(engine::Files::Read(ClockFile(options.dataFolder)).value_or("").c_str()));
}

}  // namespace

Driver::Driver(Options given) : options(std::move(given)), temporaryFolder(options.dataFolder.empty()) {
  // The folder comes first because the starting time is read from it. The log is subscribed to
  // before the launch, so that exceptions during start-up are caught too.
  if (temporaryFolder) options.dataFolder = MakeTemporaryFolder();
  wallClock = StartingTime(options);
  engine::Log::OnMessage().Subscribe(this, [this](const engine::LogEntry& entry) {
    if (entry.level == engine::LogLevel::Exception) exceptions.push_back(entry.text + ", in " + entry.origin);
  });
  Launch();
}

Driver::~Driver() {
  // The game must be gone before its folder is removed. The error code keeps a failed removal from
  // throwing out of the destructor.
  game.reset();
  std::error_code ignored;
  if (temporaryFolder) fs::remove_all(options.dataFolder, ignored);
}

void Driver::Launch() {
  GameOptions settings{
      .serverUrl = options.serverUrl, .headless = true, .faults = faults.Source(), .tool = options.tool};
  // The launch count goes into the seed's upper half: seed 7 gives 7 at the first launch and 7 +
  // 4,294,967,296 at the second. Relaunches differ, yet a script repeats exactly the same seeds.
  settings.runtime = {.dataFolder = options.dataFolder,
                      .seed = options.seed + (std::uint64_t(launches++) << 32),
                      .wallClock = [this] { return wallClock.load(); },
                      .screenPixels = options.screenPixels,
                      .safeAreaInsets = options.safeAreaInsets,
                      .lockstep = true,
                      .logToTerminal = options.printLog};
  game.emplace(settings, options.tool == DeveloperTool::None ? options.firstScene : FirstScene(options.tool));
  OnLaunch.Raise();
}

void Driver::Quit() {
  game.reset();
  if (!temporaryFolder) engine::Files::Write(ClockFile(options.dataFolder), std::to_string(wallClock.load()));
  // Comes last, so that exceptions logged during shutdown count and the clock is saved even when
  // this throws.
  CheckExceptions();
}

void Driver::Relaunch(double hours) {
  Quit();
  // The hours pass while no game exists, so the new one finds them gone when it starts.
  wallClock = wallClock + hours * 3600;
  Launch();
  Step();
}

void Driver::Reseed(std::uint64_t seed) {
  if (stepped) throw PlayFailure("seed must be the script's first line, before the game has run");
  game.reset();
  options.seed = seed;
  // Counting again from 0 gives the game the seed it would have had if built this way from the
  // start.
  launches = 0;
  Launch();
}

void Driver::OpenTool(DeveloperTool tool) {
  if (stepped) throw PlayFailure("tool must come before the game has run, after a seed if there is one");
  game.reset();
  options.tool = tool;
  launches = 0;
  Launch();
}

void Driver::CheckExceptions() {
  if (failOnException && !exceptions.empty())
    throw PlayFailure("the game logged an exception: " + TakeExceptions().front());
}

void Driver::Pass(double seconds) {
  wallClock = wallClock + seconds;
  // At speed 8, one second of game time sleeps for an eighth of a second; at 0 there is no sleep.
  if (options.speed > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds / options.speed));
}

void Driver::Step() {
  stepped = true;
  Pass(kFrameSeconds);
  const auto start = std::chrono::steady_clock::now();
  game->runtime.Step(kFrameSeconds);
  // Set before OnFrame is raised, so that subscribers can read this frame's time. It leaves out
  // the sleep in Pass.
  lastFrameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  OnFrame.Raise();
  CheckExceptions();
}

void Driver::Wait(double seconds) {
  WaitFor([] { return false; }, seconds);
}

bool Driver::WaitFor(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame and again after the last: time for three frames
  // means four tests.
  for (long frames = std::lround(seconds / kFrameSeconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void Driver::TapAt(Vec2 point) {
  ui::Input::TouchDown(point);
  ui::Input::TouchUp(point);
  Step();
}

void Driver::Drag(Vec2 from, Vec2 distance) {
  ui::Input::TouchDown(from);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    Step();
    // The finger moves a twelfth of the way after each frame, so a drag of 240 goes 20 at a time.
    ui::Input::TouchMove(from + distance * (float(frame) / kDragFrames));
  }
  Wait(kDragFrames * kFrameSeconds);  // The finger comes to rest, so that a drag is not a fling.
  ui::Input::TouchUp(from + distance);
  Step();
}

void Driver::Minimise(double seconds) {
  game->runtime.SetMinimised(true);
  // Only the clock moves here; the minimised game gets no frames.
  Pass(seconds);
  game->runtime.SetMinimised(false);
  Step();
}

void Driver::PlayLine(std::string_view line, const std::string& name, int number) {
  line = engine::Trimmed(line);
  if (line.empty() || line.starts_with('#')) return;
  try {
    PlayCommand::Run(*this, line);
  } catch (const ReportedFailure& inner) {
    // A script played from another script has already described the screen, so each outer line
    // only adds its own place in front.
    throw ReportedFailure(fmt::format("{}:{}: {}\n{}", name, number, line, inner.what()));
  } catch (const std::exception& failure) {
    throw ReportedFailure(fmt::format("{}:{}: {}\n  {}\nOn screen:\n{}", name, number, line, failure.what(),
                                      game ? ScreenReader::Describe() : "nothing"));
  }
}

void Driver::Play(std::string_view script, const std::string& name, const std::string& folder) {
  const std::string outerFolder = std::exchange(scriptFolder, folder);
  for (int number = 1; !script.empty(); ++number) {
    // A last line without a line break runs to the end of the script.
    const size_t end = std::min(script.find('\n'), script.size());
    PlayLine(script.substr(0, end), name, number);
    script.remove_prefix(std::min(end + 1, script.size()));
  }
  scriptFolder = outerFolder;
}

void Driver::PlayFile(const std::string& path) {
  // A relative path is looked up beside the script being played; an absolute one replaces that
  // folder.
  const fs::path file = fs::path(scriptFolder) / path;
  const std::optional<std::string> script = engine::Files::Read(file);
  if (!script) throw PlayFailure("cannot read " + file.string());
  Play(*script, file.filename(), file.parent_path());
}

}  // namespace app
