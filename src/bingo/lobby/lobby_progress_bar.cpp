/*
 * Fills the level tracks on the room tiles each time the lobby shows. Refresh takes the required
 * levels from the room table and leaves the share of each track to LevelTrackProgress.
 */
#include "bingo/lobby/lobby_rules.h"
#include "bingo/rooms/game_manager.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "player/player_manager.h"

namespace {

/// The level tracks on the tiles' locks: each runs from the level of the room before to the tile's own.
class LobbyProgressBar final : public engine::Component {
  void Start() override { lobbyMenu->OnShow.Subscribe(this, &LobbyProgressBar::Refresh); }

  void Refresh() {
    const PlayerManager& player = *PlayerManager::Instance;
    const std::vector<RoomProperties>& rooms = GameManager::Instance->allRoomsProperties;
    for (int index = 0; index < progressHolders.Count(); ++index) {
      // With required levels 1, 4 and 8 the third track runs from 4 to 8; at level 5 with 400 XP
      // it stands at (600 + 400) / 3600, about 0.28.
      const int minValue = index > 0 ? rooms.at(index - 1).requiredLevel : 1;
      const int maxValue = rooms.at(index).requiredLevel;
      levelTXT[index]->SetNumber(maxValue);
      progressHolders[index]->SetValue(LevelTrackProgress(minValue, maxValue, player.Level(), player.XP()));
    }
  }

  Field<ui::Menu> lobbyMenu{this, "lobbyMenu"};
  Fields<ui::Slider> progressHolders{this, "levelTrack"};
  Fields<ui::Text> levelTXT{this, "trackLevelTXT"};
};

const engine::Registration<LobbyProgressBar> kRegistration("LobbyProgressBar");

}  // namespace
