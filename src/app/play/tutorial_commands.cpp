// The script line that does what the tutorial's hand shows, knowing nothing but what a player sees.

#include "app/play/driver.h"
#include "app/play/screen_reader.h"

namespace app {
namespace {

using engine::Vec2;

/// A player lets the hand come to rest, and reads the hint, before tapping.
constexpr double kRestSeconds = 0.4;
constexpr double kLongestWaitSeconds = 20;
constexpr int kMostTaps = 50;

std::optional<Vec2> Fingertip() {
  const std::vector<engine::Node*> hands = ScreenReader::Find("#tutorialHand/fingertip");
  return hands.empty() ? std::nullopt : std::optional(hands.front()->Position());
}

/// Tells, when asked once a frame, where the hand has been resting.
class HandWatcher {
 public:
  std::optional<Vec2> RestingPlace() {
    const std::optional<Vec2> now = Fingertip();
    stillFor = now && now == last ? stillFor + Driver::kFrameSeconds : 0;
    last = now;
    return stillFor >= kRestSeconds ? now : std::nullopt;
  }

 private:
  std::optional<Vec2> last;
  double stillFor = 0;
};

// `follow` taps under the fingertip once; `follow TARGET` does so until the target is on screen.
const PlayCommand kFollow("follow", [](Driver& driver, const PlayCommand::Words& words) {
  const bool once = words.words.empty();
  const auto arrived = [&] { return !once && !ScreenReader::Find(words.Word(0)).empty(); };
  for (int taps = 0; taps < (once ? 1 : kMostTaps); ++taps) {
    HandWatcher hand;
    std::optional<Vec2> place;
    if (!driver.WaitFor([&] { return arrived() || (place = hand.RestingPlace()); }, kLongestWaitSeconds))
      throw PlayFailure("the hand points at nothing");
    if (arrived()) return;
    driver.TapAt(*place);
  }
  if (!once) throw PlayFailure("the hand does not lead there");
});

}  // namespace
}  // namespace app
