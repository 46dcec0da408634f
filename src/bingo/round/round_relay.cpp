#include "bingo/round/round_relay.h"

#include <algorithm>

#include "bingo/round/bingo_manager.h"
#include "engine/loading/registration.h"
#include "engine/system/log.h"
#include "multiplayer/room_keys.h"
#include "platform/rooms/realtime_rooms.h"
#include "shell/dialogs/dialogue_popups.h"

namespace {

using platform::RealtimeRooms;

const engine::Registration<RoundRelay> kRegistration("RoundRelay");

/// Another player's device wrote the count, and each simulated player costs memory here.
constexpr int kMostSimulatedPlayers = 1000;

bool IsPlayedOnline() {
  return BingoManager::Instance->GetCurrentRoomProperties().IsMultiplayer && RealtimeRooms::Get().InRoom();
}

}  // namespace

void RoundRelay::Start() {
  RealtimeRooms::Get().OnRemoteCall.Subscribe(this, &RoundRelay::OnRemoteCall);
  RealtimeRooms::Get().OnDisconnected.Subscribe(this, [this](const std::string&) { OnDisconnected(); });
}

std::optional<RoundRelay::Players> RoundRelay::ReadyPlayers() const {
  if (!IsPlayedOnline()) return std::nullopt;
  const platform::RoomValues& room = RealtimeRooms::Get().CurrentRoomProperties();
  return Players{
      .people = static_cast<int>(room.Ints(RoomKeys::kReadyPlayers).size()),
      .simulated = std::clamp(room.Int(RoomKeys::kReadyAIPlayers).value_or(0), 0, kMostSimulatedPlayers)};
}

void RoundRelay::TellOthers(const BingoData& bingo) const {
  if (!IsPlayedOnline()) return;
  RealtimeRooms& rooms = RealtimeRooms::Get();
  if (bingo.LocalPlayer) {
    rooms.CallOthers(RoomKeys::kAPlayerMadeABingo);
  } else if (bingo.IsAI && rooms.IsMasterClient()) {
    rooms.CallOthers(RoomKeys::kAIMadeABingo,
                     {bingo.PlayerName, bingo.PlayerAvatarIndex, bingo.PlayerFrameIndex});
  }
}

void RoundRelay::LeaveRoom() const {
  if (IsPlayedOnline()) RealtimeRooms::Get().LeaveRoom();
}

void RoundRelay::OnRemoteCall(const platform::RemoteCall& call) {
  if (call.name == RoomKeys::kAPlayerMadeABingo) APlayerMadeABingo(call);
  if (call.name == RoomKeys::kAIMadeABingo && call.fromMaster) AIMadeABingo(call);
}

void RoundRelay::APlayerMadeABingo(const platform::RemoteCall& call) {
  const platform::RoomPlayer& sender = call.sender;
  engine::Log::Info("Received that a bingo is made. " + sender.nickname);
  BingoManager::Instance->RecordBingo(
      {.PlayerName = sender.nickname,
       .PlayerAvatarIndex = sender.properties.Int(RoomKeys::kSelectedAvatar).value_or(0),
       .PlayerFrameIndex = sender.properties.Int(RoomKeys::kSelectedFrame).value_or(0)});
}

void RoundRelay::AIMadeABingo(const platform::RemoteCall& call) {
  engine::Log::Info("Received that an AI made a bingo.");
  BingoManager::Instance->RecordBingo({.PlayerName = call.Text(0).value_or(""),
                                       .PlayerAvatarIndex = call.Int(1).value_or(0),
                                       .PlayerFrameIndex = call.Int(2).value_or(0),
                                       .IsAI = true});
}

void RoundRelay::OnDisconnected() {
  BingoManager& round = *BingoManager::Instance;
  // A round of an offline room needs no connection: it plays on, and what it pays waits in the outbox.
  if (!round.inGame || !round.IsPlayedOnline()) return;
  // Without its room an online round cannot go on. It ends here, and what it has won is owed and paid by
  // its summary, as soon as the server is back.
  round.ForceEndCountdown();
  DialoguePopups::Instance->OpenOKPopup(
      "Disconnected",
      "You have been disconnected from the game, please check your internet connection and try again.");
}
