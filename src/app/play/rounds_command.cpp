// `rounds COUNT` plays that many whole rounds, from the lobby or card selection, and closes whatever comes up
// between them. It ends on the last summary. `enter-round` stops as soon as the cards are dealt.
#include "app/play/card_player.h"
#include "app/play/driver.h"
#include "app/play/screen_reader.h"
#include "engine/menus/menu_manager.h"
#include "engine/ui/input.h"

namespace app {
namespace {

constexpr int kStepsToARound = 300;
constexpr double kSecondsBetweenSteps = 0.5;

/// The album's hint holds the lobby until the album is opened, and its first walkthrough until it is read.
bool StepThroughTheAlbum(Driver& driver, const ui::MenuManager& menus) {
  if (!ScreenReader::Find("#CollectiblesHintUIEG").empty()) {
    if (const auto point = ScreenReader::TouchPoint("#CollectiblesBTN")) return driver.TapAt(*point), true;
  }
  if (menus.IsOpen("CardCarnivalInfo_PUP") && !ScreenReader::TouchPoint("#CardCarnivalInfo_PUP/closeBTN")) {
    if (const auto point = ScreenReader::TouchPoint("#walkthroughNextBTN")) return driver.TapAt(*point), true;
  }
  if (menus.IsOpen("Collectibles_MENU") && !menus.CurrentPopup())
    return ui::Input::Press(ui::Key::Back), true;
  return false;
}

void StepTowardsARound(Driver& driver) {
  const ui::MenuManager& menus = *ui::MenuManager::Instance;
  if (StepThroughTheAlbum(driver, menus)) return;
  for (const char* target : {"#roomInfoPlayButton", "#collectBTN", "#okBTN", "#playBTN"}) {
    if (const auto point = ScreenReader::TouchPoint(target)) return driver.TapAt(*point);
  }
  if (menus.IsOpen("roomInfoPUP")) return;
  if (menus.CurrentPopup() || menus.IsOpen("RoundSummary_MENU")) {
    ui::Input::Press(ui::Key::Back);
  } else if (menus.IsOpen("Lobby_MENU")) {
    driver.TapAt(engine::Application::CanvasSize() / 2.0F);
  }
}

void EnterARound(Driver& driver) {
  for (int step = 0; !CardPlayer::RoundIsRunning(); ++step) {
    if (step == kStepsToARound) throw PlayFailure("no round starts");
    StepTowardsARound(driver);
    driver.Wait(kSecondsBetweenSteps);
  }
}

const PlayCommand kEnterRound("enter-round",
                              [](Driver& driver, const PlayCommand::Words&) { EnterARound(driver); });

const PlayCommand kRounds("rounds", [](Driver& driver, const PlayCommand::Words& words) {
  for (int round = 0; round < words.Number(0); ++round) {
    EnterARound(driver);
    CardPlayer(driver).DaubRound();
    driver.Play("until #RoundSummary_MENU");
  }
});

}  // namespace
}  // namespace app
