#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bingo/rooms/room_properties.h"
#include "engine/scene/component.h"
#include "platform/rooms/room_types.h"

/// The progress of a join, in the order reported.
enum class RoomJoinStep { Connected = 1, InLobby, RoomsListed, RoomChosen, InRoom };

enum class RoomJoinFailure { TimedOut = -1, Connect, JoinLobby, JoinRoom, CreateRoom };

using RoomInfoEvent = engine::Event<const std::vector<platform::RoomInfo>&>;
using PlayerPresenceEvent = engine::Event<const platform::RoomPlayer&>;

/// Connects the player to the realtime rooms, and finds or makes the room in which an online round is played.
/// What happens inside that room goes through `platform::RealtimeRooms`.
class PUNManager final : public engine::Component {
 public:
  static inline Ref<PUNManager> Instance;

  engine::Event<> OnConnectToMasterEvent;
  engine::Event<> OnFailedToConnectToMasterEvent;
  /// Not raised for a connect attempt that fails.
  engine::Event<> OnDisconnectedEvent;
  engine::Event<> OnJoinedLobbyEvent;
  engine::Event<> OnJoinedRoomEvent;
  /// The request could not be sent. A join that the server refuses raises nothing.
  engine::Event<> OnJoinRoomFailedEvent;
  engine::Event<> OnCreateRoomFailedEvent;
  RoomInfoEvent OnRoomListUpdateEvent;
  PlayerPresenceEvent OnPlayerJoinedRoomEvent;
  PlayerPresenceEvent OnPlayerLeftRoomEvent;

  /// Does nothing while an attempt is pending.
  void ConnectToMaster();
  void UpdateNickName(const std::string& newNickName);
  bool AttemptToJoinLobby(const std::string& lobbyName);
  void AttemptToJoinRoom(const std::string& roomName);
  void AttemptToCreateRoom(const platform::RoomOptions& options);
  void AttemptToLeaveRoom();
  void CloseCurrentRoom();
  /// Connected and ready for requests.
  bool IsConnected() const;

  /// Joins an open room of the bingo room's lobby, or creates one. Before the sequence ends, exactly one of
  /// `onFail` and `onSuccess` has been called; stopping it gives the join up in silence.
  Sequence JoiningRoomProcess(RoomProperties bingoRoom, engine::Callback<RoomJoinStep> onStepFinished,
                              engine::Callback<RoomJoinFailure> onFail, engine::Callback<> onSuccess);

  float GetLobbyyQueueDuration() const { return lobbyQueueDuration; }
  float GetCreatedRoomMinProgress() const { return createdRoomMinProgress; }
  float GetCreatedRoomMaxProgress() const { return createdRoomMaxProgress; }

 private:
  struct Join;

  void Awake() override;
  void Start() override;
  void OnPlayerLogin(bool explicitLinking);

  void OnConnectedToMaster();
  void OnDisconnected(const std::string& cause);
  void OnJoinedLobby();
  void OnJoinedRoom();
  void OnCreateRoomFailed(const std::string& returnCode, const std::string& message);
  void OnPlayerEnteredRoom(const platform::RoomPlayer& player);
  void OnPlayerLeftRoom(const platform::RoomPlayer& player);
  void OnMasterClientSwitched(const platform::RoomPlayer& newMaster);

  // The join, in room_join.cpp.
  Sequence RunJoin(std::shared_ptr<Join> join);
  Sequence GetConnected(std::shared_ptr<Join> join);
  Sequence ListRooms(std::shared_ptr<Join> join);
  Sequence EnterRoom(std::shared_ptr<Join> join);
  Sequence JoiningRoomTimeout(std::shared_ptr<Join> join);
  /// Makes the request and waits until one of the two events is raised.
  static Sequence MakeFailablePunAction(std::function<void()> request, engine::Event<>* success,
                                        engine::Event<>* failure, std::function<void(bool)> callback);

  bool attemptingToConnectToMaster = false;
  bool lobbyJoined = false;
  /// A room that still arrives is left again: others would join it and wait for a master who is not there.
  bool joinWasGivenUp = false;
  /// The full length of a warm-up in seconds, and the range of the share that a new room pretends is over.
  float lobbyQueueDuration = 60;
  float createdRoomMinProgress = 0.25F;
  float createdRoomMaxProgress = 0.6F;
};
