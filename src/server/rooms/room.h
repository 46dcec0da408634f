#pragma once

#include <string>
#include <vector>

#include "server/core/fields.h"
#include "server/rooms/relay.h"

namespace server {

class Room;

/// A connected client, in a lobby, in a room, or in neither.
struct RoomClient {
  void Send(std::string_view type, Json fields = Json::object()) const;
  /// The client as the players of its room know it.
  Json Describe() const;

  Relay::Sink sink;
  std::string nickname;
  Json properties = Json::object();
  std::string lobby;
  Room* room = nullptr;
  /// Counts the room's arrivals from 1.
  int number = 0;
};

/// `properties` with `changes` applied, where null removes a key. Refuses a result that is too large.
Json WithChanges(Json properties, const Json& changes);

/// Some players and what they share. The one who has been in it longest is the master.
class Room {
 public:
  Room(std::string name, std::string lobby, Json properties, std::vector<std::string> listedKeys);

  const std::string& Name() const { return name; }
  const std::string& Lobby() const { return lobby; }
  bool IsEmpty() const { return players.empty(); }
  bool IsJoinable() const;

  /// The room's entry in its lobby's list.
  Json Listing() const;

  void Add(RoomClient& client);
  void Remove(RoomClient& client);
  void Close(const RoomClient& sender);
  void SetProperties(const RoomClient& sender, const Json& changes);
  void ForwardCall(const RoomClient& sender, const Fields& call) const;
  void Broadcast(std::string_view type, Json fields) const;

 private:
  const RoomClient& Master() const { return *players.front(); }
  void RequireMaster(const RoomClient& sender) const;
  bool IsAddressed(const RoomClient& player, const RoomClient& sender, const Json& to) const;

  std::string name;
  std::string lobby;
  Json properties;
  std::vector<std::string> listedKeys;
  std::vector<RoomClient*> players;
  int arrivals = 0;
  bool open = true;
};

}  // namespace server
