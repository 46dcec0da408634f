/*
 * Turns the callbacks of RealtimeRooms into the manager's own events and forwards requests to it.
 * Awake subscribes the handlers, and OnPlayerLogin loads the figures used for new rooms. The
 * attempt flag decides whether a connection callback counts as the outcome of ConnectToMaster,
 * while lobbyJoined and joinWasGivenUp carry state between these handlers and the join sequence.
 * That sequence waits on the events raised here, so a connect, join or create request that cannot
 * be sent raises its failure event.
 */
#include "multiplayer/pun_manager.h"

#include <fmt/core.h>

#include "backend/online_game_settings.h"
#include "engine/loading/registration.h"
#include "engine/system/log.h"
#include "platform/rooms/realtime_rooms.h"
#include "player/player_manager.h"
#include "shell/foundations/debugger.h"

using engine::Log;
using platform::RealtimeRooms;

namespace {

const engine::Registration<PUNManager> kRegistration("PUNManager");

}  // namespace

void PUNManager::Awake() {
  Instance = this;
  RealtimeRooms& rooms = RealtimeRooms::Get();
  // A game that was reset inside a room would stay its master, with nobody left to count down.
  rooms.LeaveRoom();
  rooms.OnConnectedToMaster.Subscribe(this, &PUNManager::OnConnectedToMaster);
  rooms.OnDisconnected.Subscribe(this, &PUNManager::OnDisconnected);
  rooms.OnJoinedLobby.Subscribe(this, &PUNManager::OnJoinedLobby);
  rooms.OnRoomListUpdate.Subscribe(this, [this](const auto& listed) { OnRoomListUpdateEvent.Raise(listed); });
  rooms.OnJoinedRoom.Subscribe(this, &PUNManager::OnJoinedRoom);
  rooms.OnCreatedRoom.Subscribe(this, [] { Quorin::Debugger::Success("Successfully created room."); });
  rooms.OnCreateRoomFailed.Subscribe(this, &PUNManager::OnCreateRoomFailed);
  rooms.OnLeftRoom.Subscribe(this, [] { Log::Info("Left the room."); });
  rooms.OnPlayerEnteredRoom.Subscribe(this, &PUNManager::OnPlayerEnteredRoom);
  rooms.OnPlayerLeftRoom.Subscribe(this, &PUNManager::OnPlayerLeftRoom);
  rooms.OnMasterClientSwitched.Subscribe(this, &PUNManager::OnMasterClientSwitched);
}

void PUNManager::Start() {
  // The rooms' test screen runs without a player.
  if (!PlayerManager::Instance) return;
  PlayerManager::Instance->OnPlayerLogin.Subscribe(
      this, [this](const auto&, bool linking) { OnPlayerLogin(linking); });
}

void PUNManager::OnPlayerLogin(bool explicitLinking) {
  if (explicitLinking) return;
  const Networking::NetworkData tuning = OnlineGameSettings::Document().Child("multiplayerProperties");
  // The fallback is the present value, so a key missing from the settings keeps what an earlier
  // login loaded, or else the default: without this key a fresh manager stays at 60.
  lobbyQueueDuration = tuning.GetFloat("lobbyQueueDuration").value_or(lobbyQueueDuration);
  createdRoomMinProgress = tuning.GetFloat("createdRoomMinProgress").value_or(createdRoomMinProgress);
  createdRoomMaxProgress = tuning.GetFloat("createdRoomMaxProgress").value_or(createdRoomMaxProgress);
}

void PUNManager::ConnectToMaster() {
  if (attemptingToConnectToMaster) return;
  if (PlayerManager::Instance) UpdateNickName(PlayerManager::Instance->PlayerName());
  Log::Info("Attempting to connect to master");
  // Set before Connect, because OnConnectedToMaster raises no event when no attempt is marked.
  attemptingToConnectToMaster = true;
  if (RealtimeRooms::Get().Connect()) return;
  Quorin::Debugger::Error("Failed to initiate server connection");
  // Raised while the flag is still set, so a listener that calls ConnectToMaster from its handler
  // starts no new attempt.
  OnFailedToConnectToMasterEvent.Raise();
  attemptingToConnectToMaster = false;
}

void PUNManager::UpdateNickName(const std::string& newNickName) {
  RealtimeRooms::Get().SetNickname(newNickName);
}

bool PUNManager::AttemptToJoinLobby(const std::string& lobbyName) {
  Log::Info(fmt::format("Attempting to join a lobby with the name: {}", lobbyName));
  return RealtimeRooms::Get().JoinLobby(lobbyName);
}

void PUNManager::AttemptToJoinRoom(const std::string& roomName) {
  Log::Info(fmt::format("Attempting to join room with the name: {}", roomName));
  // Cleared for the new request; otherwise the mark of an abandoned join would make OnJoinedRoom
  // leave the room asked for now.
  joinWasGivenUp = false;
  if (!RealtimeRooms::Get().JoinRoom(roomName)) OnJoinRoomFailedEvent.Raise();
}

void PUNManager::AttemptToCreateRoom(const platform::RoomOptions& options) {
  joinWasGivenUp = false;
  // Covers a request that could not be sent; a later refusal arrives through OnCreateRoomFailed
  // and raises the same event.
  if (!RealtimeRooms::Get().CreateRoom(options)) OnCreateRoomFailedEvent.Raise();
}

void PUNManager::AttemptToLeaveRoom() {
  Log::Info("Attempting to leave the room...");
  RealtimeRooms::Get().LeaveRoom();
}

void PUNManager::CloseCurrentRoom() { RealtimeRooms::Get().CloseRoom(); }

bool PUNManager::IsConnected() const { return RealtimeRooms::Get().IsConnectedAndReady(); }

void PUNManager::OnConnectedToMaster() {
  Log::Info("Connected To The Server!");
  // A connection that no pending attempt asked for is only logged.
  if (!attemptingToConnectToMaster) return;
  OnConnectToMasterEvent.Raise();
  attemptingToConnectToMaster = false;
}

// The flag picks the event and is cleared only afterwards: a drop during an attempt is a failed
// connect, which ends the join's wait for a connection, and any other drop is a disconnect.
void PUNManager::OnDisconnected(const std::string& cause) {
  Log::Info(fmt::format("Disconnected from the server: {}", cause));
  (attemptingToConnectToMaster ? OnFailedToConnectToMasterEvent : OnDisconnectedEvent).Raise();
  attemptingToConnectToMaster = false;
}

void PUNManager::OnJoinedLobby() {
  Log::Info(fmt::format("Successfully joined a lobby with the name {}", RealtimeRooms::Get().LobbyName()));
  // ListRooms clears this flag before its request and then waits for it.
  lobbyJoined = true;
  OnJoinedLobbyEvent.Raise();
}

void PUNManager::OnJoinedRoom() {
  Log::Info("Joined a room.");
  // Reads and clears the mark in one step, so one late room is left again, and OnJoinedRoomEvent
  // is not raised for it.
  if (std::exchange(joinWasGivenUp, false)) return AttemptToLeaveRoom();
  OnJoinedRoomEvent.Raise();
}

void PUNManager::OnCreateRoomFailed(const std::string& returnCode, const std::string& message) {
  Log::Info(fmt::format("Creating room failed with return code: {}, and message: {}", returnCode, message));
  OnCreateRoomFailedEvent.Raise();
}

void PUNManager::OnPlayerEnteredRoom(const platform::RoomPlayer& player) {
  Log::Info(fmt::format("OnPlayerEnteredRoom() {}", player.nickname));
  OnPlayerJoinedRoomEvent.Raise(player);
}

void PUNManager::OnPlayerLeftRoom(const platform::RoomPlayer& player) {
  Log::Info(fmt::format("OnPlayerLeftRoom() {}", player.nickname));
  OnPlayerLeftRoomEvent.Raise(player);
}

void PUNManager::OnMasterClientSwitched(const platform::RoomPlayer& newMaster) {
  // Players are compared by number, not by nickname. The switch is only logged here.
  if (newMaster.number == RealtimeRooms::Get().LocalPlayer().number) {
    Log::Info("MASTER SWITCHED - I'm the new master now.");
  } else {
    Log::Info(fmt::format("MASTER SWITCHED - {} is the new master now.", newMaster.nickname));
  }
}
