#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/play/fault_plan.h"
#include "app/setup/game.h"

namespace app {

/// A line of a script that did not hold, or an exception that the game logged.
class PlayFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Plays the real game without a window, by real touches. Every operation throws a PlayFailure when it fails.
class Driver : public engine::Object {
 public:
  struct Options {
    /// A temporary folder when empty.
    std::string dataFolder;
    std::string serverUrl;
    std::uint64_t seed = 1;
    engine::Vec2 screenPixels = engine::Application::kCanvasSize;
    /// What a phone's notch and bars would cover, in pixels.
    engine::Edges safeAreaInsets;
    /// Times real time; 0 for as fast as possible.
    double speed = 0;
    bool printLog = false;
    /// None when empty.
    std::string firstScene = "launch";
    /// A tool's own first scene replaces the game's.
    DeveloperTool tool = DeveloperTool::None;
  };

  static constexpr double kFrameSeconds = 1.0 / 60;
  static constexpr double kPatienceSeconds = 10;

  /// Raised after every launch, before the first frame, and after every frame.
  engine::Event<> OnLaunch, OnFrame;

  explicit Driver(Options options);
  ~Driver() override;

  /// Plays the lines of a script; its includes are looked for in `folder`.
  void Play(std::string_view script, const std::string& name = "script", const std::string& folder = ".");
  void PlayFile(const std::string& path);
  void PlayLine(std::string_view line, const std::string& name, int number);

  void Step();
  void Wait(double seconds);
  /// Runs frames until the condition holds; tells whether it did in time.
  bool WaitFor(const std::function<bool()>& condition, double seconds = kPatienceSeconds);
  void TapAt(engine::Vec2 point);
  void Drag(engine::Vec2 from, engine::Vec2 distance);
  void Minimise(double seconds);
  /// Quits, moves the wall clock on, and starts again on the same data.
  void Relaunch(double hours = 0);
  /// Starts the game again with this seed; only before its first frame, so that a script that depends on a
  /// drawn figure can fix its seed in its first line.
  void Reseed(std::uint64_t seed);
  /// Starts again with a developer tool; like Reseed, only before the first frame.
  void OpenTool(DeveloperTool tool);
  void Quit();

  /// The real time that the last frame took.
  double LastFrameSeconds() const { return lastFrameSeconds; }
  engine::Runtime& GetRuntime() { return game->runtime; }
  const std::string& DataFolder() const { return options.dataFolder; }
  /// The exceptions logged since the last call, which then no longer fail the run.
  std::vector<std::string> TakeExceptions() { return std::exchange(exceptions, {}); }
  /// While false, logged exceptions wait for TakeExceptions.
  bool failOnException = true;
  FaultPlan faults;
  /// The figures that the script has noted, by name.
  std::map<std::string, long> notes;

 private:
  void Launch();
  void Pass(double seconds);
  void CheckExceptions();

  Options options;
  bool temporaryFolder;
  std::atomic<double> wallClock;
  double lastFrameSeconds = 0;
  int launches = 0;
  bool stepped = false;
  std::string scriptFolder = ".";
  std::vector<std::string> exceptions;
  std::optional<Game> game;
};

/// Adds a line to the script language. The handler gets the words after the command's name; a word in double
/// quotes may hold spaces and keeps its quotes.
class PlayCommand {
 public:
  struct Words {
    /// Throws when there is no such word.
    const std::string& Word(size_t index) const;
    std::string Unquoted(size_t index) const;
    double Number(size_t index) const;
    double Number(size_t index, double fallback) const {
      return index < words.size() ? Number(index) : fallback;
    }

    std::vector<std::string> words;
    /// Everything after the command's name, as written.
    std::string rest;
  };
  using Handler = void (*)(Driver&, const Words&);

  PlayCommand(const char* name, Handler handler);
  static void Run(Driver& driver, std::string_view line);
};

}  // namespace app
