/*
 * Holds one connection to the rooms' relay and mirrors what the relay reports: the connection's
 * state, the current room and the local player. Requests are sent only in states that allow them;
 * joining and creating take effect when the relay's answer reaches Receive, which updates the
 * state and then raises the event. The transport's callbacks pass through the main queue, so this
 * state belongs to the main thread. They are tied to the Session, so dropping it silences a
 * connection's late messages.
 */
#include "platform/rooms/realtime_rooms.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/system/log.h"
#include "engine/system/main_queue.h"
#include "engine/system/services.h"
#include "engine/system/time.h"
#include "platform/rooms/relay_messages.h"
#include "platform/rooms/rooms_transport.h"
#include "protocol/rooms.h"

namespace platform {

using namespace protocol::rooms;

namespace {

/// Makes a function that any thread may call, and that runs `callback` in the next frame.
std::function<void(std::string)> OnMainThread(engine::Callback<const std::string&> callback) {
  return [callback = std::move(callback)](std::string text) {
    engine::MainQueue::Post([callback, text = std::move(text)] { callback(text); });
  };
}

}  // namespace

/// One connection. Whatever it still has under way is dropped with it.
struct RealtimeRooms::Session : engine::Object {
  std::unique_ptr<RoomsTransport::Connection> connection;
};

RealtimeRooms& RealtimeRooms::Get() { return engine::Services::Get<RealtimeRooms>(); }

RealtimeRooms::RealtimeRooms(std::shared_ptr<RoomsTransport> transport, std::function<std::string()> ticket)
    : transport(std::move(transport)), ticket(std::move(ticket)) {}

RealtimeRooms::~RealtimeRooms() = default;

bool RealtimeRooms::IsConnected() const {
  return state != State::Disconnected && state != State::Connecting && state != State::Disconnecting;
}

bool RealtimeRooms::Connect() {
  // The Closed that Disconnect has posted is still to come and would drop a session opened now.
  if (state == State::Disconnecting) return false;
  if (state == State::Connecting) return true;
  if (IsConnected()) {
    // Posted, so that the event comes after Connect has returned, as with a new connection; a
    // Disconnect before then drops it with the session.
    engine::MainQueue::Post(engine::Callback<>(session.get(), [this] { OnConnectedToMaster.Raise(); }));
    return true;
  }
  const std::string proof = ticket();
  if (proof.empty()) return false;

  session = std::make_unique<Session>();
  const auto receive = [this](const std::string& text) { Receive(RelayMessage::Read(text)); };
  const auto close = [this](const std::string& cause) { Closed(cause); };
  session->connection = transport->Open(proof, {.onMessage = OnMainThread({session.get(), receive}),
                                                .onClosed = OnMainThread({session.get(), close})});
  if (!session->connection) return false;
  // Set only once a connection exists. The callbacks run from the main queue, so none can come
  // before this.
  state = State::Connecting;
  return true;
}

void RealtimeRooms::Disconnect() {
  if (state == State::Disconnected || state == State::Disconnecting) return;
  // Messages already queued die with the session, so Closed runs once, from the job below.
  session.reset();
  state = State::Disconnecting;
  engine::MainQueue::Post(engine::Callback<>(this, [this] { Closed("DisconnectByClient"); }));
}

void RealtimeRooms::Closed(const std::string& cause) {
  // A leave that was asked for has already forgotten the room, and is still owed its answer.
  const bool wasInRoom = local.number != 0;
  // The state is cleared before the events, so a listener sees the connection as gone and may call
  // Connect.
  session.reset();
  state = State::Disconnected;
  room = {};
  local.number = 0;
  if (wasInRoom) OnLeftRoom.Raise();
  OnDisconnected.Raise(cause);
}

bool RealtimeRooms::SendWhen(bool possible, std::string message) {
  // The relay drops a client that sends too much at once.
  if (!possible || message.size() > kMaxMessageBytes) return false;
  // Whoever passes true for `possible` must have an open session, since it is used unchecked. The
  // result means handed over; a refusal by the relay comes later, to Receive.
  session->connection->Send(std::move(message));
  return true;
}

bool RealtimeRooms::JoinLobby(const std::string& name) {
  return SendWhen(IsConnectedAndReady() && !InRoom(), relay_request::JoinLobby(name));
}

bool RealtimeRooms::JoinRoom(const std::string& name) {
  return SendWhen(InLobby(), relay_request::JoinRoom(name));
}

bool RealtimeRooms::JoinRandomRoom() { return SendWhen(InLobby(), relay_request::Plain(kJoinRandomRoom)); }

double RealtimeRooms::ServerTime() const { return engine::Time::UnixSeconds() + clockOffset; }

bool RealtimeRooms::CreateRoom(const RoomOptions& options) {
  return SendWhen(InLobby(), relay_request::CreateRoom(options));
}

bool RealtimeRooms::LeaveRoom() {
  if (!SendWhen(InRoom(), relay_request::Plain(kLeaveRoom))) return false;
  // The room is forgotten at once, but local.number stays until the relay confirms, so that Closed
  // still raises OnLeftRoom if the connection ends first.
  state = State::Leaving;
  room = {};
  return true;
}

void RealtimeRooms::CloseRoom() { SendWhen(InRoom() && IsMasterClient(), relay_request::Plain(kCloseRoom)); }

void RealtimeRooms::SetNickname(std::string nickname) {
  local.nickname = std::move(nickname);
  // SetPlayer carries the nickname in each message, so empty changes are enough to send it.
  SetPlayerProperties({});
}

void RealtimeRooms::SetPlayerProperties(const RoomValues& changes) {
  // Merged even while not connected: Receive sends the whole set when a new connection is up.
  local.properties.Merge(changes);
  SendWhen(IsConnected(), relay_request::SetPlayer(local.nickname, changes));
}

void RealtimeRooms::SetRoomProperties(const RoomValues& changes) {
  if (SendWhen(InRoom() && IsMasterClient(), relay_request::SetRoom(changes))) room.properties.Merge(changes);
}

void RealtimeRooms::CallMaster(std::string_view name, const std::vector<RoomValue>& arguments) {
  SendWhen(InRoom(), relay_request::Call(kToMaster, name, arguments));
}

void RealtimeRooms::CallOthers(std::string_view name, const std::vector<RoomValue>& arguments) {
  SendWhen(InRoom(), relay_request::Call(kToOthers, name, arguments));
}

void RealtimeRooms::CallPlayer(int number, std::string_view name, const std::vector<RoomValue>& arguments) {
  SendWhen(InRoom(), relay_request::Call(number, name, arguments));
}

RoomPlayer RealtimeRooms::FindPlayer(int number) const {
  const auto found = std::ranges::find(room.players, number, &RoomPlayer::number);
  // A player who is not in the list still gets a record, with the number and otherwise defaults.
  return found == room.players.end() ? RoomPlayer{.number = number} : *found;
}

void RealtimeRooms::Receive(const RelayMessage& message) {
  if (message.type == kConnected) {
    constexpr double kMillisecondsPerSecond = 1000;
    // The relay's time is in milliseconds: 100500 against a local clock of 98 seconds gives an
    // offset of 2.5, which ServerTime adds from then on.
    if (message.time > 0) clockOffset = message.time / kMillisecondsPerSecond - engine::Time::UnixSeconds();
    // Only the first one after Connect sends the player's data; in any other state the message
    // just restores Connected and raises the event.
    const bool isNew = std::exchange(state, State::Connected) == State::Connecting;
    if (isNew) SendWhen(true, relay_request::SetPlayer(local.nickname, local.properties));
    OnConnectedToMaster.Raise();
  } else if (message.type == kLobbyJoined) {
    state = State::InLobby;
    lobbyName = message.lobby;
    OnJoinedLobby.Raise();
  } else if (message.type == kRoomList) {
    OnRoomListUpdate.Raise(message.rooms);
  } else if (message.type == kRoomCreated) {
    OnCreatedRoom.Raise();
  } else if (message.type == kRoomJoined) {
    state = State::InRoom;
    room = {.master = message.master, .players = message.players, .properties = message.properties};
    local.number = message.you;
    OnJoinedRoom.Raise();
  } else if (message.type == kRoomLeft) {
    state = State::Leaving;
    room = {};
    local.number = 0;
    OnLeftRoom.Raise();
  } else if (message.type == kRefused) {
    engine::Log::Warning(
        fmt::format("The rooms refused {}: {}", message.refusedRequest, message.errorMessage));
    if (message.refusedRequest == kCreateRoom) OnCreateRoomFailed.Raise(message.error, message.errorMessage);
    if (message.refusedRequest == kJoinRandomRoom)
      OnJoinRandomRoomFailed.Raise(message.error, message.errorMessage);
  } else if (InRoom()) {
    // Messages about a room that still arrive after LeaveRoom are dropped by the check above.
    ReceiveInRoom(message);
  }
}

void RealtimeRooms::ReceiveInRoom(const RelayMessage& message) {
  const auto isThatPlayer = [&](const RoomPlayer& player) { return player.number == message.player.number; };
  if (message.type == kRoomChanged) {
    // The echo of an own write would undo the writes made since.
    if (message.sender != local.number) room.properties.Merge(message.properties);
    OnRoomPropertiesUpdate.Raise(message.properties);
  } else if (message.type == kPlayerEntered) {
    room.players.push_back(message.player);
    OnPlayerEnteredRoom.Raise(message.player);
  } else if (message.type == kPlayerChanged) {
    std::ranges::replace_if(room.players, isThatPlayer, message.player);
  } else if (message.type == kPlayerLeft) {
    // Erased first, so listeners find the list without the player and get the record from the
    // message.
    std::erase_if(room.players, isThatPlayer);
    OnPlayerLeftRoom.Raise(message.player);
  } else if (message.type == kMasterChanged) {
    room.master = message.master;
    OnMasterClientSwitched.Raise(FindPlayer(message.master));
  } else if (message.type == kCalled) {
    RemoteCall call = message.call;
    // The sender may have left already; FindPlayer then gives just the number.
    call.sender = FindPlayer(message.sender);
    OnRemoteCall.Raise(call);
  }
}

}  // namespace platform
