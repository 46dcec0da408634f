/*
 * Drives the realtime rooms from a few test buttons. Connecting needs a signed-in player, so that
 * path looks for the backend's ticket, signs in with a device id if there is none, and only then
 * asks the rooms manager for the master server, whose events open the next menu or give the button
 * back. The two property buttons do nothing outside a room, and leave the text and number work to
 * free functions that need no connection.
 */
#include "tools/screens/pun_demo_tester.h"

#include <fmt/core.h>

#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/application.h"
#include "engine/system/log.h"
#include "engine/system/services.h"
#include "multiplayer/pun_manager.h"
#include "platform/backend/hosted_backend.h"
#include "platform/rooms/realtime_rooms.h"
#include "shell/launch/game_utilities.h"
#include "tools/text_numbers.h"

namespace tools {
namespace {

constexpr const char* kPlayers = "NumberOfPlayers";
constexpr const char* kEndTime = "EndTime";

// The end time may be stored as a number or as text; the whole number is tried first.
std::optional<double> EndTime(const platform::RoomValues& properties) {
  if (const auto whole = properties.Int(kEndTime)) return *whole;
  return Decimal(properties.Text(kEndTime));
}

}  // namespace

// An EndTime of 130 at a `now` of 100.5 shows as 29.5; once the end has passed the figure turns
// negative, as nothing clamps it.
std::string DescribeDemoRoom(const platform::RoomValues& properties, double now) {
  const auto players = properties.Int(kPlayers);
  const auto endTime = EndTime(properties);
  return fmt::format("Number of Players: {}\nTime Remaining: {}", players ? std::to_string(*players) : "",
                     endTime ? fmt::format("{:.1f}", *endTime - now) : "");
}

std::optional<int> NextPlayerCount(const platform::RoomValues& properties) {
  const auto players = properties.Int(kPlayers);
  if (!players) return std::nullopt;
  return *players + 1;
}

}  // namespace tools

namespace {

const engine::Registration<PUNDemoTester> kRegistration("PUNDemoTester",
                                                        {{"Connect", &PUNDemoTester::Connect},
                                                         {"JoinLobby", &PUNDemoTester::JoinLobby},
                                                         {"JoinRoom", &PUNDemoTester::JoinRoom},
                                                         {"AddPlayer", &PUNDemoTester::AddPlayer},
                                                         {"GetRoomProperties",
                                                          &PUNDemoTester::GetRoomProperties},
                                                         {"Quit", &PUNDemoTester::Quit}});

}  // namespace

void PUNDemoTester::Start() {
  PUNManager& rooms = *PUNManager::Instance;
  rooms.OnConnectToMasterEvent.Subscribe(this, [] { ui::MenuManager::Instance->OpenNextMenu(); });
  // Connect disabled the button, so a failed connection has to enable it again for another try.
  rooms.OnFailedToConnectToMasterEvent.Subscribe(this, [this] { connectBTN->SetInteractable(true); });
  rooms.OnJoinedLobbyEvent.Subscribe(this, [] {});
}

void PUNDemoTester::Connect() {
  connectBTN->SetInteractable(false);
  auto& backend = engine::Services::Get<platform::HostedBackend>();
  // A ticket from an earlier sign-in is enough, and the login is skipped.
  if (!backend.Ticket().empty()) {
    ConnectRooms();
    return;
  }
  // The rooms let in only a signed-in player: this device's guest account.
  std::string device = GameUtilities::GetDeviceID();
  // An empty id could not tell this device's account from another's, so a random one takes its
  // place.
  if (device.empty()) device = GameUtilities::SetRandomDeviceID();
  backend.LoginWithDevice(device, true,
                          {this, [this](const protocol::Answer& answer) {
                             if (answer.Ok()) {
                               ConnectRooms();
                               return;
                             }
                             engine::Log::Error("The test screen could not sign in: " + answer.message);
                             // No connection attempt follows a failed sign-in, so the rooms'
                             // failure event can't be relied on to enable the button.
                             connectBTN->SetInteractable(true);
                           }});
}

void PUNDemoTester::ConnectRooms() { PUNManager::Instance->ConnectToMaster(); }

void PUNDemoTester::JoinLobby() { PUNManager::Instance->AttemptToJoinLobby(lobbyNameIF->GetText()); }

void PUNDemoTester::JoinRoom() { platform::RealtimeRooms::Get().JoinRandomRoom(); }

void PUNDemoTester::AddPlayer() {
  platform::RealtimeRooms& rooms = platform::RealtimeRooms::Get();
  if (!rooms.InRoom()) return;
  // A room without the number is left as it is; a room that says 3 is set to 4.
  if (const auto players = tools::NextPlayerCount(rooms.CurrentRoomProperties())) {
    platform::RoomValues change;
    change.Set("NumberOfPlayers", *players);
    rooms.SetRoomProperties(change);
  }
}

void PUNDemoTester::GetRoomProperties() {
  const platform::RealtimeRooms& rooms = platform::RealtimeRooms::Get();
  if (!rooms.InRoom()) return;
  engine::Log::Info(tools::DescribeDemoRoom(rooms.CurrentRoomProperties(), rooms.ServerTime()));
}

void PUNDemoTester::Quit() { engine::Application::Quit(); }
