// The script lines that touch, watch and relaunch the game.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "app/play/driver.h"
#include "app/play/screen_reader.h"
#include "engine/audio/mixer.h"
#include "engine/graphics/offscreen.h"
#include "engine/system/services.h"
#include "engine/ui/input.h"

namespace app {
namespace {

using Words = PlayCommand::Words;

engine::Vec2 Reach(Driver& driver, const std::string& target, double seconds) {
  std::optional<engine::Vec2> point;
  if (driver.WaitFor([&] { return (point = ScreenReader::TouchPoint(target)).has_value(); }, seconds))
    return *point;
  throw PlayFailure(ScreenReader::Find(target).empty() ? "it is not on screen" : "it cannot be touched");
}

const PlayCommand kTap("tap", [](Driver& driver, const Words& words) {
  driver.TapAt(Reach(driver, words.Word(0), words.Number(1, Driver::kPatienceSeconds)));
});

const PlayCommand kDrag("drag", [](Driver& driver, const Words& words) {
  driver.Drag(Reach(driver, words.Word(0), Driver::kPatienceSeconds), {words.Number(1), words.Number(2)});
});

const PlayCommand kType("type", [](Driver& driver, const Words& words) {
  ui::Input::Type(words.Unquoted(0));
  driver.Step();
});

const PlayCommand kErase("erase", [](Driver& driver, const Words& words) {
  for (int i = 0; i < words.Number(0); ++i) ui::Input::Press(ui::Key::Backspace);
  driver.Step();
});

const PlayCommand kBack("back", [](Driver& driver, const Words& /*words*/) {
  ui::Input::Press(ui::Key::Back);
  driver.Step();
});

const PlayCommand kUntil("until", [](Driver& driver, const Words& words) {
  const auto shown = [&] { return !ScreenReader::Find(words.Word(0)).empty(); };
  if (!driver.WaitFor(shown, words.Number(1, Driver::kPatienceSeconds)))
    throw PlayFailure("it did not appear");
});

const PlayCommand kAbsent("absent", [](Driver& driver, const Words& words) {
  const auto gone = [&] { return ScreenReader::Find(words.Word(0)).empty(); };
  if (!driver.WaitFor(gone, words.Number(1, 0))) throw PlayFailure("it is on screen");
});

const PlayCommand kExpect("expect", [](Driver& driver, const Words& words) {
  std::string last;
  const auto reads = [&, wanted = words.Unquoted(1)](const engine::Node* node) {
    return (last = ScreenReader::TextOf(*node)) == wanted;
  };
  if (!driver.WaitFor([&] { return std::ranges::any_of(ScreenReader::Find(words.Word(0)), reads); },
                      words.Number(2, Driver::kPatienceSeconds))) {
    throw PlayFailure(ScreenReader::Find(words.Word(0)).empty() ? "it is not on screen"
                                                                : "it reads \"" + last + "\"");
  }
});

// Plays the rest of the line only when the target is on screen now: `if #DailyBonus_PUP back`.
const PlayCommand kIf("if", [](Driver& driver, const Words& words) {
  if (ScreenReader::Find(words.Word(0)).empty()) return;
  PlayCommand::Run(driver,
                   std::string_view(words.rest).substr(words.rest.find(words.Word(1), words.Word(0).size())));
});

// Plays the rest of the line, and waits for that many more of the target: `gain #star 2 tap #claim`.
const PlayCommand kGain("gain", [](Driver& driver, const Words& words) {
  const auto count = [&] { return std::ssize(ScreenReader::Find(words.Word(0))); };
  const auto before = count();
  PlayCommand::Run(driver,
                   std::string_view(words.rest).substr(words.rest.find(words.Word(2), words.Word(0).size())));
  if (!driver.WaitFor([&] { return count() - before == std::lround(words.Number(1)); }))
    throw PlayFailure(fmt::format("there are {} more", count() - before));
});

const PlayCommand kWait("wait", [](Driver& driver, const Words& words) { driver.Wait(words.Number(0)); });
const PlayCommand kMinimise("minimise",
                            [](Driver& driver, const Words& words) { driver.Minimise(words.Number(0)); });
const PlayCommand kRelaunch("relaunch",
                            [](Driver& driver, const Words& words) { driver.Relaunch(words.Number(0, 0)); });
const PlayCommand kSeed("seed", [](Driver& driver, const Words& words) {
  driver.Reseed(static_cast<std::uint64_t>(words.Number(0)));
});
// Only as a first line, or after `seed`: plays with a developer tool, such as the testers' overlay.
const PlayCommand kTool("tool", [](Driver& driver, const Words& words) {
  driver.OpenTool(ParseDeveloperTool(words.Word(0)));
});
const PlayCommand kInclude("include",
                           [](Driver& driver, const Words& words) { driver.PlayFile(words.Unquoted(0)); });

const PlayCommand kScreen("screen", [](Driver& /*driver*/, const Words& /*words*/) {
  fmt::print("{}\n", ScreenReader::Describe());
  std::fflush(stdout);
});

// Tells whoever feeds the script through a pipe that the lines before this one have been played.
const PlayCommand kSay("say", [](Driver& /*driver*/, const Words& words) {
  fmt::print("{}\n", words.rest);
  std::fflush(stdout);
});

// `music TEXT [SECONDS]` waits for the music to be a file whose path holds the text, at a volume above 0;
// `music none` for no music to be heard.
const PlayCommand kMusic("music", [](Driver& driver, const Words& words) {
  const auto* mixer = engine::Services::TryGet<engine::Mixer>();
  if (!mixer) throw PlayFailure("the game has no mixer");
  const std::string wanted = words.Unquoted(0);
  std::string heard;
  const auto plays = [&] {
    const std::optional<engine::Mixer::Track> track = mixer->Music();
    const bool audible = track && track->volume > 0;
    heard = audible ? track->path : "none";
    return wanted == "none" ? !audible : audible && track->path.find(wanted) != std::string::npos;
  };
  if (!driver.WaitFor(plays, words.Number(1, Driver::kPatienceSeconds)))
    throw PlayFailure("the music is " + heard);
});

const PlayCommand kShot("shot", [](Driver& /*driver*/, const Words& words) {
  engine::Offscreen().Save(words.Unquoted(0));
});

}  // namespace
}  // namespace app
