/*
 * Starts the engine's parts in order, drives them frame by frame and closes them again. The
 * constructor locks the data folder before it opens the log and the preferences there, then sets
 * up the clock, the chance sources and the scenes. Step fixes the frame's time before any work
 * runs and commits the preferences after it. The static clock functions reach the settings through
 * current, which is set for the life of a Runtime.
 */
#include "engine/system/runtime.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "engine/loading/scenes.h"
#include "engine/scene/lifecycle.h"
#include "engine/sequence/scheduler.h"
#include "engine/system/config.h"
#include "engine/system/files.h"
#include "engine/system/log.h"
#include "engine/system/main_queue.h"
#include "engine/system/prefs.h"
#include "engine/system/random.h"
#include "engine/system/services.h"
#include "engine/system/time.h"
#include "engine/ui/input.h"

namespace engine {
namespace {

// A frame that took 0.5 seconds at scale 2 moves the game on by 0.1 * 2 = 0.2 seconds, so a long
// stall makes no great jump.
constexpr double kLongestFrameSeconds = 0.1;

Runtime* current = nullptr;

}  // namespace

double Time::UnixSeconds() { return current->Settings().wallClock(); }

int Time::LocalOffsetSeconds() {
  const auto seconds = static_cast<std::time_t>(UnixSeconds());
  std::tm local{};
  return localtime_r(&seconds, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

Runtime::FolderLock::FolderLock(const std::string& folder) {
  umask(S_IRWXG | S_IRWXO);  // Whatever the game writes, its owner alone can read.
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  if (!failure)
    descriptor = open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0 || access(folder.c_str(), W_OK) != 0) {
    // The reason is read before close, which may change errno.
    const std::string reason = failure ? failure.message() : std::strerror(errno);
    if (descriptor >= 0) close(descriptor);
    throw std::runtime_error(fmt::format("cannot write to the data folder {}: {}", folder, reason));
  }
  // Fails at once rather than waiting for the other holder. The lock lasts as long as the
  // descriptor stays open, so the destructor's close gives it up.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    close(descriptor);
    throw std::runtime_error(fmt::format("another game is already using the data folder {}", folder));
  }
  // A sticky folder such as /tmp belongs to everyone, and is left as it is.
  if (struct stat status{}; stat(folder.c_str(), &status) == 0 && (status.st_mode & S_ISVTX) == 0) {
    chmod(folder.c_str(), S_IRWXU);
  }
}

Runtime::FolderLock::~FolderLock() { close(descriptor); }

// The settings are declared before the lock, so dataFolder is already in place when the lock is
// made from it.
Runtime::Runtime(RuntimeSettings given) : settings(std::move(given)), lock(settings.dataFolder) {
  Files::dataFolder = settings.dataFolder;
  try {
    Config::Load();
  } catch (const std::exception& mistake) {
    RecordStartFailure(mistake.what());
    throw;
  }
  Log::Open(Files::Data("log.txt"), settings.logToTerminal);
  // Comes after Log::Open, because opening a damaged store writes a warning.
  Prefs::Open(Files::Data("prefs.db"));
  Time::now = 0;
  Time::scale = 1;
  Random::Game() = Random(settings.seed);
  // The inverted seed sets the two sources at different states while both still follow from one
  // seed.
  Random::Cosmetic() = Random(~settings.seed);
  Scenes::Open(settings.sceneList, settings.lockstep);
  ui::Input::Reset();
  current = this;
  Resize(settings.screenPixels);
}

Runtime::~Runtime() {
  Application::OnQuit.Raise();
  Scenes::Close();
  // Services may wait for the preferences of the calls made while the scenes closed.
  Prefs::Commit();
  Services::Clear();
  Scheduler::DropOrphans();
  Prefs::Close();
  // Work posted while the services and the preferences closed is dropped here without running. The
  // log closes later, so a failure to save can still be written.
  MainQueue::Clear();
  Log::Close();
  current = nullptr;
}

Runtime& Runtime::Current() { return *current; }

void Runtime::RecordStartFailure(std::string_view text) {
  Log::Open(Files::Data("log.txt"), /*toTerminal=*/false);
  Log::Error(text);
  Log::Close();
}

void Runtime::Step(double seconds) {
  const double scaled = std::min(seconds, kLongestFrameSeconds) * Time::scale;
  Time::delta = static_cast<float>(scaled);
  Time::now += scaled;
  ++Time::frame;
  inFrame = true;
  Application::OnFrameStart.Raise();
  MainQueue::RunPosted();
  ui::Input::Dispatch();
  Lifecycle::UpdateAll();
  Scheduler::Step();
  Lifecycle::FinishDestroying();
  Scenes::FinishLoads();
  Prefs::Commit();
  // The batch has been handed over by now, so what OnFrameEnd listeners change belongs to the next
  // one.
  inFrame = false;
  Application::OnFrameEnd.Raise();
}

void Runtime::Resize(Vec2 screenPixels) {
  settings.screenPixels = screenPixels;
  const Vec2 ratio = screenPixels / Application::kCanvasSize;
  // The smaller ratio is the divisor, so the root covers at least the canvas. Were the canvas 100
  // by 200 and the screen 300 by 400, the ratios 3 and 2 would give 150 by 200.
  Scenes::Root().SetPlacement({{}, {}, {}, screenPixels / std::min(ratio.x, ratio.y)});
}

void Runtime::SetMinimised(bool value) {
  if (std::exchange(minimised, value) == value) return;
  if (value) {
    ui::Input::CancelTouch();
    Application::OnFocus.Raise(false);
    Application::OnPause.Raise(true);
  } else {
    Application::OnPause.Raise(false);
    Application::OnFocus.Raise(true);
  }
  // The window loop runs no frames while minimised, so changes made by the listeners would
  // otherwise wait for the next Step.
  Prefs::Commit();
}

}  // namespace engine
