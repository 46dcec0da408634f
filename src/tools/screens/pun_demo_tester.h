#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

namespace platform {
struct RoomValues;
}

namespace tools {

/// What the realtime test screen logs of a room's demo properties "NumberOfPlayers" and "EndTime", at the
/// service's time `now`; an absent property shows as empty.
std::string DescribeDemoRoom(const platform::RoomValues& properties, double now);
/// The room's "NumberOfPlayers" plus one; none while the room has no such number.
std::optional<int> NextPlayerCount(const platform::RoomValues& properties);

}  // namespace tools

/// The realtime rooms' test screen: connects, joins a lobby by name, joins any open room, and reads and
/// writes two demo properties of the room.
class PUNDemoTester final : public engine::Component {
 public:
  void Connect();
  void JoinLobby();
  void JoinRoom();
  void AddPlayer();
  void GetRoomProperties();
  void Quit();

 private:
  void Start() override;
  void ConnectRooms();

  Field<ui::Button> connectBTN{this, "connectBTN"};
  Field<ui::InputField> lobbyNameIF{this, "lobbyNameIF"};
};
