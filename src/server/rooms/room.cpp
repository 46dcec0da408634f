/*
 * Keeps a room's players and properties, and composes the messages that clients get. `players` is
 * in order of arrival, so its front is the master, and the office passes on when that player is
 * removed. The pointers in it belong to the relay, which calls `Remove` before it erases a client.
 */
#include "server/rooms/room.h"

#include "protocol/rooms.h"
#include "server/core/failure.h"

namespace server {
namespace {

using namespace protocol::rooms;

// Together they keep the greeting of a full room well inside a client's backlog.
constexpr std::size_t kMaxPlayers = 100;
constexpr std::size_t kMaxPropertiesBytes = 4 * 1024;

std::string Compose(std::string_view type, Json fields) {
  fields["type"] = type;
  return protocol::WriteJson(fields);
}

}  // namespace

void RoomClient::Send(std::string_view type, Json fields) const { sink(Compose(type, std::move(fields))); }

Json RoomClient::Describe() const {
  return {{"number", number}, {"nickname", nickname}, {"properties", properties}};
}

// Works on a copy, so the caller's properties survive a refusal. {"a":1,"b":2} with the changes
// {"a":null,"c":3} gives {"b":2,"c":3}. Only the top level is merged: a nested object replaces the
// old one whole.
Json WithChanges(Json properties, const Json& changes) {
  for (const auto& [key, value] : changes.items()) {
    if (value.is_null()) {
      properties.erase(key);
    } else {
      properties[key] = value;
    }
  }
  // Measures the result as written JSON, not the changes: 4096 bytes pass, 4097 do not.
  if (protocol::WriteJson(properties).size() > kMaxPropertiesBytes) {
    throw Failure(protocol::Error::TooLarge, "The properties are too large.");
  }
  return properties;
}

Room::Room(std::string name, std::string lobby, Json properties, std::vector<std::string> listedKeys)
    : name(std::move(name)),
      lobby(std::move(lobby)),
      properties(std::move(properties)),
      listedKeys(std::move(listedKeys)) {}

bool Room::IsJoinable() const { return open && !players.empty() && players.size() < kMaxPlayers; }

Json Room::Listing() const {
  Json listed = Json::object();
  for (const std::string& key : listedKeys) {
    // A listed key may be unset or removed, and reading a missing key of a const object is
    // undefined.
    if (properties.contains(key)) listed[key] = properties[key];
  }
  return {{"name", name}, {"properties", listed}};
}

void Room::Add(RoomClient& client) {
  client.lobby.clear();
  client.room = this;
  // Numbers are not reused: if player 2 of 3 leaves, the next arrival is 4, and a late call to 2
  // reaches nobody.
  client.number = ++arrivals;
  // Sent before the newcomer is in `players`, so it gets no notice of itself; the list in
  // `kRoomJoined` does include it.
  Broadcast(kPlayerEntered, {{"player", client.Describe()}});
  players.push_back(&client);

  Json everyone = Json::array();
  for (const RoomClient* player : players) everyone.push_back(player->Describe());
  client.Send(kRoomJoined, {{"room", name},
                            {"you", client.number},
                            {"master", Master().number},
                            {"players", everyone},
                            {"properties", properties}});
}

void Room::Remove(RoomClient& client) {
  // Asked before the erase, which may change the front.
  const bool wasMaster = &client == &Master();
  std::erase(players, &client);
  client.room = nullptr;
  // The new master learns of its office first, because tidying up after a leaver is the master's work.
  if (wasMaster && !IsEmpty()) Broadcast(kMasterChanged, {{"master", Master().number}});
  Broadcast(kPlayerLeft, {{"player", client.Describe()}});
}

void Room::Close(const RoomClient& sender) {
  RequireMaster(sender);
  // Nothing opens the room again; its players stay until they leave.
  open = false;
}

void Room::SetProperties(const RoomClient& sender, const Json& changes) {
  RequireMaster(sender);
  properties = WithChanges(properties, changes);
  // Sends the changes with their nulls, so that clients can remove keys too.
  Broadcast(kRoomChanged, {{"properties", changes}, {"sender", sender.number}});
}

void Room::ForwardCall(const RoomClient& sender, const Fields& call) const {
  const Json& to = call.Any("to");
  // Lets through an integer or one of three texts, which `IsAddressed` relies on when it reads a
  // string. A number that no player has is accepted and reaches nobody.
  if (!to.is_number_integer() && to != kToMaster && to != kToOthers && to != kToAll) {
    RejectField("to", "master, others, all or a player's number");
  }
  const std::string message =
      Compose(kCalled, {{"name", call.Name("name")},
                        {"args", call.Has("args") ? call.List("args") : Json::array()},
                        {"sender", sender.number},
                        {"fromMaster", &sender == &Master()}});
  for (const RoomClient* player : players) {
    if (IsAddressed(*player, sender, to)) player->sink(message);
  }
}

void Room::Broadcast(std::string_view type, Json fields) const {
  const std::string message = Compose(type, std::move(fields));
  for (const RoomClient* player : players) player->sink(message);
}

void Room::RequireMaster(const RoomClient& sender) const {
  if (&sender != &Master()) throw Failure(protocol::Error::Forbidden, "Only the room's master may do that.");
}

bool Room::IsAddressed(const RoomClient& player, const RoomClient& sender, const Json& to) const {
  if (to.is_number()) return to == player.number;
  const auto& group = to.get_ref<const std::string&>();
  if (group == kToMaster) return &player == &Master();
  // Only all and others are left here, and they differ just in whether the sender gets its own
  // call.
  return group == kToAll || &player != &sender;
}

}  // namespace server
