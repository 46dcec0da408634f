/*
 * Connects the waiting room to the events of the online room. Each client can play both parts: as
 * master it answers the ready requests of the players, and as player it follows the calls of the
 * master. A request goes out through AskMaster, is checked in AnswerReadyRequest, and comes back
 * as a call to ObeyMaster. When the master changes, the new one takes over the arrivals or the end
 * of the warm-up.
 */
#include "bingo/selection/waiting_room.h"

#include "bingo/selection/card_selection_menu.h"
#include "bingo/selection/connection_dialogs.h"
#include "bingo/selection/shared_warm_up.h"
#include "engine/system/log.h"
#include "multiplayer/room_keys.h"
#include "platform/rooms/realtime_rooms.h"

using platform::RealtimeRooms;
using platform::RemoteCall;
using platform::RoomPlayer;

void WaitingRoom::Start() {
  RealtimeRooms& rooms = RealtimeRooms::Get();
  rooms.OnRemoteCall.Subscribe(this, &WaitingRoom::OnRemoteCall);
  rooms.OnLeftRoom.Subscribe(this, [this] { punLeftRoom = true; });
  rooms.OnDisconnected.Subscribe(this, [this](const std::string& /*cause*/) { OnDisconnected(); });
  rooms.OnMasterClientSwitched.Subscribe(
      this, [this](const RoomPlayer& /*newMaster*/) { OnMasterClientSwitched(); });
  rooms.OnRoomPropertiesUpdate.Subscribe(this, [this](const platform::RoomValues& /*changes*/) {
    if (IsShown()) ShowStatus();
  });
  rooms.OnPlayerLeftRoom.Subscribe(this, [this](const RoomPlayer& player) {
    // Without this a player who left would still count as joined and add to the number of bingos.
    if (IsShown() && SharedWarmUp::IsMaster()) SharedWarmUp::SetReady(player.number, false);
  });
}

void WaitingRoom::AskMaster(std::string_view request) {
  unansweredRequest = request;
  RealtimeRooms::Get().CallMaster(request);
}

void WaitingRoom::OnRemoteCall(const RemoteCall& call) {
  // Requests are answered even while this menu is hidden, since other players may depend on this
  // client as master. Orders count only from the master and only while the menu is shown.
  if (call.name == RoomKeys::kRequestToJoinReadyPlayers) {
    AnswerReadyRequest(call.sender, true);
  } else if (call.name == RoomKeys::kRequestToLeaveReadyPlayers) {
    AnswerReadyRequest(call.sender, false);
  } else if (call.fromMaster && IsShown()) {
    ObeyMaster(call);
  }
}

void WaitingRoom::AnswerReadyRequest(const RoomPlayer& sender, bool toBeReady) {
  if (!SharedWarmUp::IsMaster()) return;
  RealtimeRooms& rooms = RealtimeRooms::Get();
  // At zero the ready list is used to send the round, so a change after that is denied.
  if (SharedWarmUp::SecondsLeft() <= 0) {
    rooms.CallPlayer(sender.number, toBeReady ? RoomKeys::kJoinDenied : RoomKeys::kLeaveDenied);
    return;
  }
  SharedWarmUp::SetReady(sender.number, toBeReady);
  rooms.CallPlayer(sender.number, toBeReady ? RoomKeys::kJoinApproved : RoomKeys::kLeaveApproved);
}

void WaitingRoom::ObeyMaster(const RemoteCall& call) {
  if (call.name == RoomKeys::kJoinApproved) {
    SetPlayerAsReady();
  } else if (call.name == RoomKeys::kJoinDenied || call.name == RoomKeys::kLeaveApproved) {
    SetPlayerAsNotReady();
  } else if (call.name == RoomKeys::kLeaveDenied) {
    // The player stays ready, so the leaving sequence would wait on; stopping it also unblocks
    // touches.
    TerminateLeavingProcess();
  } else if (call.name == RoomKeys::kStartTheRound) {
    StartTheRound(call);
  } else if (call.name == RoomKeys::kLookForNewRoom) {
    LookForNewRoom();
  }
}

void WaitingRoom::StartTheRound(const RemoteCall& call) {
  const std::optional<int> bingosCount = call.Int(0);
  const std::optional<std::vector<int>> calls = call.Ints(1);
  // A missing count compares as less than 0, so it is refused like a negative one. A round that
  // fails these checks leads to a new search.
  if (playerIsReady && bingosCount >= 0 && calls && AreValidCalls(*calls)) {
    selection->StartRound(*bingosCount, *calls, -1);
  } else {
    LookForNewRoom();
  }
}

void WaitingRoom::OnMasterClientSwitched() {
  if (!IsShown()) return;
  if (!unansweredRequest.empty()) AskMaster(unansweredRequest);
  if (!SharedWarmUp::IsMaster()) return;
  engine::Log::Info("I'm the new master, I should handle AI spawning.");
  if (remainingWarmUpTime > 0) {
    // Plans the remaining arrivals anew: with 12 seconds left, they fall on seconds 6 to 0.
    InitializeAIPlayersAddition();
  } else if (!lookingForNewRoom) {
    // The old master may have left before sending the round. During a search the zero belongs to
    // the previous countdown, so it is passed over.
    EndWarmUp();
  }
}

void WaitingRoom::OnDisconnected() {
  // A running search checks the connection itself when it ends.
  if (!IsShown() || lookingForNewRoom) return;
  countingdownEnum.Stop();
  ShowDisconnected({this, &WaitingRoom::LeaveCardSelection});
}
