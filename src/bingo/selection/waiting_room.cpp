/*
 * Runs the countdown of the warm-up and tracks whether the player is ready. Open starts either a
 * search or the countdown, and the countdown ticks once a second until EndWarmUp decides what
 * follows. Offline, the player's choice takes effect at once and the simulated players are counted
 * in this object. Online, a choice is only a request, and the ready state changes when the
 * master's answer arrives.
 */
#include "bingo/selection/waiting_room.h"

#include <fmt/core.h>
#include "bingo/rooms/game_manager.h"
#include "bingo/rooms/random_weighted.h"
#include "bingo/selection/card_selection_menu.h"
#include "bingo/selection/connection_dialogs.h"
#include "bingo/selection/helper_options.h"
#include "bingo/selection/shared_warm_up.h"
#include "bingo/selection/waiting_room_view.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu.h"
#include "engine/system/log.h"
#include "multiplayer/pun_manager.h"
#include "multiplayer/room_keys.h"
#include "platform/rooms/realtime_rooms.h"
#include "player/wallet/currency_manager.h"
#include "shell/foundations/yielders.h"
#include "store/shop/shop.h"

namespace {

using engine::Random;
using platform::RealtimeRooms;
using Readiness = WaitingRoomView::Readiness;

const engine::Registration<WaitingRoom> kRegistration("WaitingRoom");

constexpr int kShortestOfflineWarmUp = 10;
constexpr int kLongestOfflineWarmUp = 24;

}  // namespace

bool WaitingRoom::IsOnline() { return GameManager::Instance->GetCurrentRoom().IsMultiplayer; }
bool WaitingRoom::IsShown() const { return selection->myMenu->Visible(); }

bool WaitingRoom::RequireConnection() {
  // After a skipped summary the client may still be leaving the last room, which the search waits for.
  if (!IsOnline() || RealtimeRooms::Get().IsConnected()) return true;
  ShowDisconnected({this, &WaitingRoom::LeaveCardSelection});
  return false;
}

void WaitingRoom::Open() {
  // A fresh visit starts as not ready, which also drops a request left unanswered by the last one.
  SetPlayerAsNotReady();
  view->ShowSearching(false, true);
  if (IsOnline() && !RealtimeRooms::Get().InRoom()) {
    LookForNewRoom();
  } else {
    StartCountdown();
  }
}

// Clears the starting flag as it reads it, so that StayForRound spares the room for one closing
// only and the next one leaves it again.
void WaitingRoom::Close() {
  countingdownEnum.Stop();
  EndSearch();
  WithdrawWarning();
  TerminateLeavingProcess();
  view->HideReadyMarks();
  playerIsReady = false;
  // Left behind in the room, a master would hold up everybody's countdown.
  if (!std::exchange(roundIsStarting, false)) RealtimeRooms::Get().LeaveRoom();
}

void WaitingRoom::InitializeOfflineRoom() {
  const RoomProperties& room = GameManager::Instance->GetCurrentRoom();
  const PUNManager& tuning = *PUNManager::Instance;
  const float progress =
      Random::Game().Range(tuning.GetCreatedRoomMinProgress(), tuning.GetCreatedRoomMaxProgress());
  // The integer range leaves out its upper end, so the + 1 lets maxAIPlayers itself be drawn.
  neededNonMultiplayerAI = Random::Game().Range(room.minAIPlayers, room.maxAIPlayers + 1);
  engine::Log::Info(fmt::format("Creating an offline room with the following number of AI players: {}",
                                neededNonMultiplayerAI));
  // Rounded down: with a progress of 0.5 and 9 players needed, 4 are already there and 5 arrive
  // during the countdown.
  arrivedAI = static_cast<int>(progress * float(neededNonMultiplayerAI));
  remainingWarmUpTime = RandomWeighted::PickRandom(kShortestOfflineWarmUp, kLongestOfflineWarmUp, {});
}

void WaitingRoom::StartCountdown() {
  if (IsOnline()) {
    remainingWarmUpTime = SharedWarmUp::SecondsLeft();
  } else {
    InitializeOfflineRoom();
  }
  // The plan is spread over remainingWarmUpTime, so that must be set first.
  InitializeAIPlayersAddition();
  countingdownEnum = Run(Countingdown());
}

void WaitingRoom::InitializeAIPlayersAddition() {
  int toCome = neededNonMultiplayerAI - arrivedAI;
  // Only the master adds simulated players online. The others get an empty plan, or each client
  // would add the same arrivals again.
  if (IsOnline()) toCome = SharedWarmUp::IsMaster() ? SharedWarmUp::SimulatedPlayersToCome() : 0;
  arrivals = ArrivalPlan(remainingWarmUpTime, toCome, Random::Game());
}

engine::Sequence WaitingRoom::Countingdown() {
  ShowStatus();
  while (remainingWarmUpTime > 0) {
    co_await Yielders::GetWaitForSeconds(1);
    Tick();
  }
  EndWarmUp();
}

void WaitingRoom::Tick() {
  // Counts down before asking the plan, which is indexed by the second reached: a countdown from
  // 10 asks for 9 first and 0 last.
  const int arriving = arrivals.At(--remainingWarmUpTime);
  if (!IsOnline()) {
    arrivedAI += arriving;
  } else if (SharedWarmUp::IsMaster()) {
    // The other clients count their own seconds after reading the room's time once at the start;
    // the joined players they show come from the room.
    SharedWarmUp::PublishTick(remainingWarmUpTime, arriving);
  }
  ShowStatus();
}

void WaitingRoom::EndWarmUp() {
  if (IsOnline()) {
    // Anyone but the master does nothing at zero and waits for the master's call. If the master
    // leaves before that, OnMasterClientSwitched brings the new one back here.
    if (SharedWarmUp::IsMaster()) SharedWarmUp::SendRound();
  } else if (playerIsReady) {
    selection->StartRound(0, {}, curPlayersCount());
  } else {
    LookForNewRoom();
  }
}

int WaitingRoom::curPlayersCount() const {
  return IsOnline() ? SharedWarmUp::JoinedPlayers() : arrivedAI + (playerIsReady ? 1 : 0);
}

void WaitingRoom::ShowStatus() {
  view->ShowJoinedPlayers(curPlayersCount());
  view->ShowCountdown(playerIsReady, remainingWarmUpTime);
}

void WaitingRoom::PlayerRequestToBeReady() {
  if (playerIsReady) return;
  // Too few flowers open the shop and leave the player not ready, so the button has to be pressed
  // again afterwards.
  if (CurrencyManager::Instance->Flowers() < selection->Price()) {
    Shop::Instance->Open(Shop::kFlowers);
  } else if (IsOnline()) {
    view->ShowReadiness(Readiness::Joining);
    AskMaster(RoomKeys::kRequestToJoinReadyPlayers);
  } else {
    SetPlayerAsReady();
  }
}

void WaitingRoom::PlayerConfirmedNotReadyRequest() {
  if (IsOnline()) {
    // The player stays ready until the master approves; LeavingCardSelection waits for that
    // change.
    AskMaster(RoomKeys::kRequestToLeaveReadyPlayers);
  } else {
    SetPlayerAsNotReady();
  }
}

void WaitingRoom::SetPlayerAsReady() {
  // The request is settled, so a later change of master must not send it again.
  unansweredRequest = {};
  playerIsReady = true;
  view->ShowReadiness(Readiness::Ready);
  options->OfferAutoDaub(false);
  ShowStatus();
}

void WaitingRoom::SetPlayerAsNotReady() {
  unansweredRequest = {};
  playerIsReady = false;
  view->ShowReadiness(Readiness::NotReady);
  options->OfferAutoDaub(true);
  selection->UpdateCardBetVisuals(true);
  ShowStatus();
}
