#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "platform/rooms/room_types.h"

namespace platform {

class RoomsTransport;
struct RelayMessage;

/// The client of the realtime rooms: lobbies that list rooms, and rooms in which players share properties and
/// call each other. An operation that returns a bool tells whether its request could be sent; the outcome is
/// an event in a later frame.
class RealtimeRooms final : public engine::Object {
 public:
  /// The running game's client.
  static RealtimeRooms& Get();

  /// `ticket` gives the backend's current ticket, or nothing before a login.
  RealtimeRooms(std::shared_ptr<RoomsTransport> transport, std::function<std::string()> ticket);
  ~RealtimeRooms() override;

  /// Also raised after leaving a room; the client is then in no lobby.
  engine::Event<> OnConnectedToMaster;
  /// With the cause. Inside a room `OnLeftRoom` comes first.
  engine::Event<const std::string&> OnDisconnected;
  engine::Event<> OnJoinedLobby;
  /// Follows every lobby join, and every change of the list.
  engine::Event<const std::vector<RoomInfo>&> OnRoomListUpdate;
  /// `OnJoinedRoom` follows.
  engine::Event<> OnCreatedRoom;
  /// With a code and a message.
  engine::Event<const std::string&, const std::string&> OnCreateRoomFailed;
  /// With a code and a message: the lobby had no open room.
  engine::Event<const std::string&, const std::string&> OnJoinRandomRoomFailed;
  engine::Event<> OnJoinedRoom;
  engine::Event<> OnLeftRoom;
  engine::Event<const RoomPlayer&> OnPlayerEnteredRoom;
  engine::Event<const RoomPlayer&> OnPlayerLeftRoom;
  /// With the new master; raised before the old one's `OnPlayerLeftRoom`.
  engine::Event<const RoomPlayer&> OnMasterClientSwitched;
  /// With the properties that were written. The master hears its own writes too.
  engine::Event<const RoomValues&> OnRoomPropertiesUpdate;
  /// Every call addressed to this player, its own included.
  engine::Event<const RemoteCall&> OnRemoteCall;

  /// A client that is already connected stays so, and hears `OnConnectedToMaster` again.
  bool Connect();
  void Disconnect();
  bool JoinLobby(const std::string& name);
  bool JoinRoom(const std::string& name);
  /// Any open room of the lobby, picked by the relay.
  bool JoinRandomRoom();
  bool CreateRoom(const RoomOptions& options);
  /// False outside a room.
  bool LeaveRoom();
  /// Takes the room off the list, for good. Only the master may.
  void CloseRoom();

  /// The nickname and the player's properties are kept from room to room and across connections.
  void SetNickname(std::string nickname);
  void SetPlayerProperties(const RoomValues& changes);
  /// Only the master may; it reads its writes back at once.
  void SetRoomProperties(const RoomValues& changes);

  /// Calls are ignored outside a room.
  void CallMaster(std::string_view name, const std::vector<RoomValue>& arguments = {});
  void CallOthers(std::string_view name, const std::vector<RoomValue>& arguments = {});
  void CallPlayer(int number, std::string_view name, const std::vector<RoomValue>& arguments = {});

  bool IsConnected() const;
  /// Connected, and not on the way out of a room.
  bool IsConnectedAndReady() const { return IsConnected() && state != State::Leaving; }
  bool InLobby() const { return state == State::InLobby; }
  /// False from the moment that a leave is asked for.
  bool InRoom() const { return state == State::InRoom; }
  /// True outside a room.
  bool IsMasterClient() const { return !InRoom() || room.master == local.number; }
  const std::string& LobbyName() const { return lobbyName; }
  const RoomPlayer& LocalPlayer() const { return local; }
  /// Everybody in the room in order of arrival, the local player included; empty outside a room.
  const std::vector<RoomPlayer>& Players() const { return room.players; }
  /// Empty outside a room.
  const RoomValues& CurrentRoomProperties() const { return room.properties; }
  /// Seconds since 1970 on the relay's clock, which every client of the relay shares: this machine's clock
  /// set by what the relay said as the client connected.
  double ServerTime() const;

 private:
  enum class State { Disconnected, Connecting, Connected, InLobby, InRoom, Leaving, Disconnecting };
  struct Room {
    int master = 0;
    std::vector<RoomPlayer> players;
    RoomValues properties;
  };
  struct Session;

  bool SendWhen(bool possible, std::string message);
  void Receive(const RelayMessage& message);
  void ReceiveInRoom(const RelayMessage& message);
  void Closed(const std::string& cause);
  RoomPlayer FindPlayer(int number) const;

  std::shared_ptr<RoomsTransport> transport;
  std::function<std::string()> ticket;
  std::unique_ptr<Session> session;
  State state = State::Disconnected;
  std::string lobbyName;
  RoomPlayer local;
  Room room;
  /// The relay's clock less this machine's, in seconds.
  double clockOffset = 0;
};

}  // namespace platform
