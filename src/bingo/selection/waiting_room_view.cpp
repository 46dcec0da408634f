/*
 * Turns the state of the waiting room into visible widgets and keeps no state of its own. The
 * waiting room calls in with each change, and every readiness sets all the buttons and marks
 * together, so no earlier one shows through.
 */
#include "bingo/selection/waiting_room_view.h"

#include <fmt/core.h>
#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/localization/localization_manager.h"

namespace {

const engine::Registration<WaitingRoomView> kRegistration("WaitingRoomView");

}  // namespace

void WaitingRoomView::ShowReadiness(Readiness readiness) {
  const bool choosing = readiness == Readiness::NotReady;
  playButtonUIE->ChangeVisibility(choosing);
  joiningUIE->ChangeVisibility(readiness == Readiness::Joining);
  leaveButtonUIE->ChangeVisibility(readiness == Readiness::Ready);
  notReadyMarkUIE->ChangeVisibility(choosing);
  // The ready mark already shows while the request to join is pending, and the buttons below are
  // locked for that time too.
  readyMarkUIE->ChangeVisibility(!choosing);
  for (const auto& button : disableWhileReady) button->SetInteractable(choosing);
}

void WaitingRoomView::HideReadyMarks() {
  readyMarkUIE->Hide();
  notReadyMarkUIE->Hide();
}

void WaitingRoomView::ShowCountdown(bool ready, int secondsLeft) {
  const std::string line = Translate(ready ? "You're ready! joining next round in {0} seconds."
                                           : "Press ready to join! Round starts in {0} seconds.");
  // The translated text is known only at run time, so its format cannot be checked when compiling;
  // a translation has to keep a valid {0}.
  countdownTXT->SetText(fmt::format(fmt::runtime(line), secondsLeft));
}

void WaitingRoomView::ShowJoinedPlayers(int count) { playersCountTXT->SetNumber(count); }

void WaitingRoomView::ShowSearching(bool searching, bool immediate) {
  lookingForRoomUIEG->ChangeVisibility(searching, immediate);
}
