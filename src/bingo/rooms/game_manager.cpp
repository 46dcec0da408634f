/*
 * Loads the built-in rooms on waking, then lets the login settings retune the ordinary ones in
 * place. The current room is a pointer into these lists, so their elements must stay where they
 * are.
 */
#include "bingo/rooms/game_manager.h"

#include "backend/online_game_settings.h"
#include "bingo/rooms/game_helpers.h"
#include "bingo/rooms/room_table.h"
#include "engine/loading/registration.h"
#include "engine/loading/scenes.h"
#include "engine/system/prefs.h"
#include "player/player_manager.h"

namespace {

const engine::Registration<GameManager> kRegistration("GameManager");

constexpr int kHelperSeconds = 60;

}  // namespace

void GameManager::Awake() {
  Instance = this;
  BuiltInRooms rooms = BuiltInRooms::Load();
  allRoomsProperties = std::move(rooms.ordinary);
  specialRoomsProperties = std::move(rooms.special);
  tutorialRoomProperties = std::move(rooms.tutorial);
  // Taken only after the lists are in their final place. A table without ordinary rooms throws
  // here.
  curRoomProperties = &allRoomsProperties.at(0);
}

void GameManager::Start() {
  PlayerManager::Instance->OnPlayerLogin.Subscribe(
      this, [this](const auto& /*details*/, bool explicitLinking) { OnPlayerLogin(explicitLinking); });
}

void GameManager::OnPlayerLogin(bool explicitLinking) {
  // A login that comes from linking an account leaves the settings and rooms as they are.
  if (explicitLinking) return;
  const Networking::NetworkData settings = OnlineGameSettings::Document();
  allowMultiplayer = settings.GetBoolean("allowMultiplayer").value_or(allowMultiplayer);
  allowSelectivePowerups = settings.GetBoolean("selectivePowerups").value_or(allowSelectivePowerups);
  // The switch has to be read first, since it is applied to the rooms here.
  ApplyRoomTable(allRoomsProperties, settings.Children("rooms"), allowMultiplayer);
}

void GameManager::SetCurrentRoom(const RoomProperties& room, bool isSpecial) {
  // Only the address is kept, so a room passed as a temporary copy would leave it dangling.
  curRoomProperties = &room;
  curRoomIsSpecial = isSpecial;
}

const RoomProperties* GameManager::GetRoomByIndex(int index) const {
  // Covers the ordinary rooms only; special rooms have indexes of their own that also start at 0.
  return index >= 0 && index < std::ssize(allRoomsProperties) ? &allRoomsProperties[index] : nullptr;
}

// A temporary is enough, because the state of a helper lives in the preferences under its key.
void GameManager::ActivateHintHelper() { GameHelpers().Hint.StartHelperForDuration(kHelperSeconds); }

void GameManager::ActivateAutoDaubHelper() { GameHelpers().AutoDaub.StartHelperForDuration(kHelperSeconds); }

void GameManager::ResetGame() {
  engine::Prefs::DeleteAll();
  engine::Scenes::Load(0);
}
