/*
 * Holds the clients and lobbies, and turns each incoming message into a change of them. `Receive`
 * parses the text and hands it to `Dispatch`; a `Failure` thrown on the way becomes a refusal to
 * the sender. A client's `lobby` name and `room` pointer are never both set: entering a room
 * clears the name, and a lobby can be joined only from outside a room. Handlers that may change a
 * lobby's list end with `Publish`, which tells the watchers.
 */
#include "server/rooms/relay.h"

#include <algorithm>
#include <chrono>
#include <list>
#include <map>
#include <random>
#include <set>
#include <utility>

#include "protocol/rooms.h"
#include "server/core/failure.h"
#include "server/rooms/room.h"

namespace server {
namespace {

using namespace protocol::rooms;
using protocol::Error;

constexpr std::size_t kMaxListedRooms = 32;
constexpr std::size_t kMaxListedKeys = 16;

std::vector<std::string> ListedKeys(const Fields& message) {
  std::vector<std::string> keys;
  if (!message.Has("listed")) return keys;
  for (const Json& key : message.List("listed")) {
    // The size is compared before the key is added, so 16 keys pass and a 17th rejects the field
    // instead of being cut off.
    if (!key.is_string() || keys.size() == kMaxListedKeys) RejectField("listed", "a short list of texts");
    keys.push_back(key.get<std::string>());
  }
  return keys;
}

Json PropertiesOf(const Fields& message) {
  return message.Has("properties") ? message.Object("properties") : Json::object();
}

Room& RoomOf(const RoomClient& client) {
  if (!client.room) throw Failure(Error::Refused, "The player is in no room.");
  return *client.room;
}

void RequireNoRoom(const RoomClient& client) {
  if (client.room) throw Failure(Error::Refused, "The player is in a room already.");
}

}  // namespace

class Relay::State {
 public:
  explicit State(Clock clock) : clock(std::move(clock)) {}

  ClientId Connect(Sink sink) {
    RoomClient& client = clients[++lastClientId];
    client.sink = std::move(sink);
    SendConnected(client);
    return lastClientId;
  }

  void Receive(ClientId id, std::string_view text) {
    const auto found = clients.find(id);
    if (found == clients.end()) return;
    // Declared outside the `try` so that a refusal can name the request. It is still empty when
    // the text is too large or does not parse.
    std::string type;
    try {
      if (text.size() > kMaxMessageBytes) throw Failure(Error::TooLarge, "The message is too large.");
      const Json message = protocol::ParseJson(text);
      const Fields fields(message);
      type = fields.Name("type");
      Dispatch(found->second, type, fields);
    } catch (const Failure& failure) {
      found->second.Send(kRefused,
                         {{"request", type}, {"error", NameOf(failure.error)}, {"message", failure.what()}});
    }
  }

  void Disconnect(ClientId id) {
    const auto found = clients.find(id);
    if (found == clients.end()) return;
    // The record is erased last, because watchers and players are kept as pointers to it. Both
    // steps take the client out before they notify others, so its own sink stays silent.
    LeaveLobby(found->second);
    if (found->second.room) RemoveFromRoom(found->second);
    clients.erase(found);
  }

 private:
  /// The rooms made in a lobby, oldest first, and the clients who watch their list.
  struct Lobby {
    // A list keeps its rooms in place while others come and go, which the `room` pointers of the
    // clients rely on.
    std::list<Room> rooms;
    std::set<const RoomClient*> watchers;
    /// The list as the watchers last got it.
    Json list;
  };

  void Dispatch(RoomClient& client, std::string_view type, const Fields& message) {
    if (type == kCall) return RoomOf(client).ForwardCall(client, message);
    if (type == kSetPlayer) return SetPlayer(client, message);
    if (type == kJoinLobby) return JoinLobby(client, message);
    if (type == kCreateRoom) return CreateRoom(client, message);
    if (type == kJoinRoom) return JoinRoom(client, message);
    if (type == kJoinRandomRoom) return JoinRandomRoom(client);
    if (type == kLeaveRoom) return LeaveRoom(client);
    if (type == kCloseRoom) return CloseRoom(client);
    if (type == kSetRoom) return SetRoom(client, message);
    throw Failure(Error::UnknownCall, "There is no such message.");
  }

  static void SetPlayer(RoomClient& client, const Fields& message) {
    // Both fields are read before the properties are stored, so a refused nickname leaves the old
    // properties as they were.
    Json properties = WithChanges(client.properties, PropertiesOf(message));
    if (message.Has("nickname")) client.nickname = message.Text("nickname", kMaxNameBytes);
    client.properties = std::move(properties);
    if (client.room) client.room->Broadcast(kPlayerChanged, {{"player", client.Describe()}});
  }

  void JoinLobby(RoomClient& client, const Fields& message) {
    RequireNoRoom(client);
    const std::string& name = message.Name("lobby");
    // Comes after the checks, so that a refused message keeps the client in its old lobby. It may
    // erase that lobby, so the new one is looked up only afterwards, even if the name is the same.
    LeaveLobby(client);
    client.lobby = name;
    Lobby& lobby = lobbies[name];
    lobby.watchers.insert(&client);
    // `Publish` does not refresh the list while nobody watches, so the first watcher needs a new
    // one.
    lobby.list = ListOf(lobby);
    client.Send(kLobbyJoined, {{"lobby", name}});
    client.Send(kRoomList, {{"rooms", lobby.list}});
  }

  void CreateRoom(RoomClient& client, const Fields& message) {
    Lobby& lobby = LobbyOf(client);
    // Starting from an empty object drops null values and applies the size limit. All fields are
    // read before the room is made, so a refused message leaves no empty room behind.
    Json properties = WithChanges(Json::object(), PropertiesOf(message));
    std::vector<std::string> listed = ListedKeys(message);
    Room& room = lobby.rooms.emplace_back("room-" + std::to_string(++roomsCreated), client.lobby,
                                          std::move(properties), std::move(listed));
    client.Send(kRoomCreated, {{"room", room.Name()}});
    Enter(client, room);
  }

  void JoinRoom(RoomClient& client, const Fields& message) {
    std::list<Room>& rooms = LobbyOf(client).rooms;
    const auto room = std::ranges::find(rooms, message.Name("room"), &Room::Name);
    if (room == rooms.end() || !room->IsJoinable())
      throw Failure(Error::Refused, "The room is closed or gone.");
    Enter(client, *room);
  }

  void JoinRandomRoom(RoomClient& client) {
    std::vector<Room*> open;
    for (Room& room : LobbyOf(client).rooms) {
      if (room.IsJoinable()) open.push_back(&room);
    }
    if (open.empty()) throw Failure(Error::Refused, "The lobby has no open room.");
    // Both bounds are inclusive: with three open rooms the index is 0, 1 or 2.
    Enter(client, *open[std::uniform_int_distribution<size_t>(0, open.size() - 1)(chance)]);
  }

  void LeaveRoom(RoomClient& client) {
    // Throws for a client in no room, before anything is sent. Afterwards the client is in neither
    // a room nor a lobby, as it was after connecting, and must join a lobby again to reach a room.
    RemoveFromRoom(client);
    client.Send(kRoomLeft);
    SendConnected(client);
  }

  /// With the relay's clock, which the clients take as the time that they share.
  void SendConnected(const RoomClient& client) const {
    client.Send(kConnected, {{"time", clock ? clock()
                                            : std::chrono::duration_cast<std::chrono::milliseconds>(
                                                  std::chrono::system_clock::now().time_since_epoch())
                                                  .count()}});
  }

  void CloseRoom(const RoomClient& client) {
    RoomOf(client).Close(client);
    // A closed room is not joinable, so a list that showed it changes here.
    Publish(client.room->Lobby());
  }

  void SetRoom(const RoomClient& client, const Fields& message) {
    RoomOf(client).SetProperties(client, message.Object("properties"));
    // Sends nothing if no listed key has changed, because the new list then equals the old one.
    Publish(client.room->Lobby());
  }

  // A client in a room has no lobby name, so this also refuses to let it create or join a second
  // room.
  Lobby& LobbyOf(const RoomClient& client) {
    if (client.lobby.empty()) throw Failure(Error::Refused, "The player is in no lobby.");
    return lobbies.at(client.lobby);
  }

  void Enter(RoomClient& client, Room& room) {
    // Must come before `Add`, which clears the lobby name that `LobbyOf` needs. For the same
    // reason the name to publish is taken from the room.
    LobbyOf(client).watchers.erase(&client);
    room.Add(client);
    Publish(room.Lobby());
  }

  void LeaveLobby(RoomClient& client) {
    if (client.lobby.empty()) return;
    LobbyOf(client).watchers.erase(&client);
    // Clears the client's name and passes on the old one, whose lobby `Publish` may then erase.
    Publish(std::exchange(client.lobby, {}));
  }

  void RemoveFromRoom(RoomClient& client) {
    Room& room = RoomOf(client);
    // A copy, because the room and its own string are destroyed below when the last player has
    // left.
    const std::string lobby = room.Lobby();
    room.Remove(client);
    lobbies.at(lobby).rooms.remove_if([](const Room& each) { return each.IsEmpty(); });
    Publish(lobby);
  }

  /// Sends a lobby's list to its watchers if it has changed, and forgets a lobby that nobody uses.
  void Publish(const std::string& name) {
    // The name must be that of an existing lobby. Lobbies are erased only here, so a caller must
    // not use a reference to one after this call.
    const auto found = lobbies.find(name);
    Lobby& lobby = found->second;
    if (lobby.watchers.empty()) {
      if (lobby.rooms.empty()) lobbies.erase(found);
      return;
    }
    Json list = ListOf(lobby);
    if (list == lobby.list) return;
    lobby.list = std::move(list);
    for (const RoomClient* watcher : lobby.watchers) watcher->Send(kRoomList, {{"rooms", lobby.list}});
  }

  /// The newest rooms that can be joined, oldest first.
  static Json ListOf(const Lobby& lobby) {
    Json list = Json::array();
    // Walks back from the newest room and inserts at the front, which restores the order of age.
    // If a lobby has room-1 to room-40, all joinable, the list holds room-9 to room-40; the other
    // eight can still be joined by name or at random.
    for (auto room = lobby.rooms.rbegin(); room != lobby.rooms.rend() && list.size() < kMaxListedRooms;
         ++room) {
      if (room->IsJoinable()) list.insert(list.begin(), room->Listing());
    }
    return list;
  }

  // A map keeps its elements in place, so the pointers in `watchers` and in the rooms stay valid
  // until the client is erased.
  std::map<ClientId, RoomClient> clients;
  std::map<std::string, Lobby> lobbies;
  ClientId lastClientId = 0;
  std::uint64_t roomsCreated = 0;
  Clock clock;
  /// Picks the rooms of random joins; a fixed start, so that a played script joins the same rooms.
  std::minstd_rand chance{1};
};

Relay::Relay(Clock clock) : state(std::make_unique<State>(std::move(clock))) {}

Relay::~Relay() = default;

Relay::ClientId Relay::Connect(Sink sink) { return state->Connect(std::move(sink)); }

void Relay::Receive(ClientId client, std::string_view message) { state->Receive(client, message); }

void Relay::Disconnect(ClientId client) { state->Disconnect(client); }

}  // namespace server
