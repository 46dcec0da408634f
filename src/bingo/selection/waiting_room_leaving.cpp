/*
 * Handles the ways out of a warm-up: the search for another room, the warnings put to a ready
 * player, and the return to the previous menu. Searching and leaving run as sequences that wait on
 * flags set elsewhere: punLeftRoom by the room's event, playerIsReady by the master's answer. Each
 * has a method that stops it and undoes its hold on the screen, EndSearch for the back key and
 * TerminateLeavingProcess for the touch blocker.
 */
#include "bingo/selection/waiting_room.h"

#include "bingo/rooms/game_manager.h"
#include "bingo/selection/card_selection_menu.h"
#include "bingo/selection/connection_dialogs.h"
#include "bingo/selection/waiting_room_view.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "multiplayer/pun_manager.h"
#include "platform/rooms/realtime_rooms.h"
#include "shell/dialogs/dialogue_popups.h"

namespace {

using platform::RealtimeRooms;

constexpr float kLongestOfflineSearch = 3;
constexpr float kLongestOnlineSearch = 7;
/// The search stays up this long over the countdown that it found.
constexpr float kSearchLingering = 1;

constexpr const char* kLeaveRoundQuestion =
    "Are you sure you want to leave round? you may miss the next round.";
constexpr const char* kLeaveRoomQuestion =
    "Are you sure you want to leave the room? you may miss the next round.";

}  // namespace

void WaitingRoom::LookForNewRoom() {
  // Everything tied to the old room stops before the search. A countdown left running could reach
  // zero and end the warm-up in the middle of it.
  countingdownEnum.Stop();
  WithdrawWarning();
  TerminateLeavingProcess();
  SetPlayerAsNotReady();
  searching = Run(LookingForNewRoom());
}

engine::Sequence WaitingRoom::LookingForNewRoom() {
  lookingForNewRoom = true;
  // A back key that somebody else has switched off is theirs to switch on again.
  searchHoldsBackKey = searchHoldsBackKey || ui::MenuManager::Instance->BackEnabled();
  // A restarted search finds the key already off by its own doing, so the earlier claim is kept;
  // otherwise EndSearch would never switch it on again.
  ui::MenuManager::Instance->SetBackEnabled(false);
  view->ShowSearching(true);
  co_await Wait(
      engine::Random::Game().Range(0.0F, IsOnline() ? kLongestOnlineSearch : kLongestOfflineSearch));

  if (IsOnline()) {
    if (RealtimeRooms::Get().InRoom()) {
      if (!AskToLeaveRoom()) {
        // A refused request starts the search over with a new random wait, and this run ends in
        // favour of that one.
        LookForNewRoom();
        co_return;
      }
      co_await engine::WaitUntil([this] { return punLeftRoom; });
    }
    std::optional<RoomJoinFailure> failure;
    // The callback writes into a local of this sequence, which stays alive while the sequence
    // waits here.
    co_await PUNManager::Instance->JoiningRoomProcess(
        GameManager::Instance->GetCurrentRoom(), {},
        {this, [&failure](RoomJoinFailure code) { failure = code; }}, {});
    if (failure) {
      ShowJoinFailure(*failure);
      LeaveCardSelection();
      co_return;
    }
  }

  // The countdown already runs beneath the search display, so its first second passes while that
  // lingers.
  StartCountdown();
  co_await Wait(kSearchLingering);
  EndSearch();
  // A disconnection passes in silence while the search runs.
  if (!RequireConnection()) countingdownEnum.Stop();
}

void WaitingRoom::EndSearch() {
  searching.Stop();
  lookingForNewRoom = false;
  view->ShowSearching(false);
  // Switches the key on only if the search switched it off, and only once, since Close also calls
  // this without a search.
  if (std::exchange(searchHoldsBackKey, false)) ui::MenuManager::Instance->SetBackEnabled(true);
}

bool WaitingRoom::AskToLeaveRoom() {
  // Cleared before the request, as a true left from an earlier room would end the wait for this
  // one at once.
  punLeftRoom = false;
  return RealtimeRooms::Get().LeaveRoom();
}

void WaitingRoom::Warn(const std::string& question, engine::Callback<> onLeave, engine::Callback<> onStay) {
  const auto whileAsked = [this](engine::Callback<> answer) -> engine::Callback<> {
    return {this, [this, answer] {
              // An answer counts only while the warning is open. The first one clears the flag,
              // and so does WithdrawWarning, so a late answer does nothing.
              if (std::exchange(warningIsOpen, false)) answer();
            }};
  };
  DialoguePopups::Instance->OpenOKCancelPopup("Warning", question, "Leave", "Stay",
                                              whileAsked(std::move(onLeave)), whileAsked(std::move(onStay)));
  warningIsOpen = true;
}

void WaitingRoom::WithdrawWarning() {
  if (std::exchange(warningIsOpen, false)) ui::MenuManager::Instance->ClosePopup();
}

void WaitingRoom::PlayerRequestToNotBeReady() {
  Warn(kLeaveRoundQuestion, {this, &WaitingRoom::PlayerConfirmedNotReadyRequest});
}

void WaitingRoom::BackButtonToNotBeReady() {
  if (playerIsReady) {
    Warn(kLeaveRoundQuestion, {this, &WaitingRoom::PlayerConfirmedNotReadyGoToMenu});
  } else {
    LeaveCardSelection();
  }
}

void WaitingRoom::PlayerConfirmedNotReadyGoToMenu() {
  // Online this only sends the request; the menu changes without waiting for the master's answer.
  PlayerConfirmedNotReadyRequest();
  LeaveCardSelection();
}

void WaitingRoom::LeaveCardSelectionRequest() {
  // Further presses are ignored until TerminateLeavingProcess clears the flag.
  if (std::exchange(leavingCardSelection, true)) return;
  if (IsOnline()) {
    leaving = Run(LeavingCardSelection());
  } else {
    LeaveCardSelection();
  }
}

engine::Sequence WaitingRoom::LeavingCardSelection() {
  view->BlockTouches(true);
  if (playerIsReady) {
    Warn(kLeaveRoomQuestion, {this, &WaitingRoom::PlayerConfirmedNotReadyRequest},
         {this, &WaitingRoom::TerminateLeavingProcess});
    // Passes once the master approves. Choosing to stay, or a denial from the master, stops this
    // sequence instead through TerminateLeavingProcess.
    co_await engine::WaitUntil([this] { return !playerIsReady; });
  }
  if (!AskToLeaveRoom()) {
    DialoguePopups::Instance->OpenOKPopup("Error", "Leaving room failed, please try again.");
    TerminateLeavingProcess();
    co_return;
  }
  co_await engine::WaitUntil([this] { return punLeftRoom; });
  LeaveCardSelection();
}

void WaitingRoom::TerminateLeavingProcess() {
  leaving.Stop();
  view->BlockTouches(false);
  leavingCardSelection = false;
}

void WaitingRoom::LeaveCardSelection() {
  // Dialogs and sequences can end up here after the menu has gone, and must not then open another
  // one.
  if (!IsShown()) return;
  engine::Log::Info("Leaving card selection");
  selection->ResetCardAndBetCount();
  ui::MenuManager::Instance->OpenMenu(*selection->myMenu->previous);
}
