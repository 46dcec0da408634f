#include "bingo/lobby/lobby_rules.h"
#include "bingo/rooms/game_manager.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "player/player_manager.h"

namespace {

/// The level tracks under the carousel: one from each room's required level to the next room's.
class LobbyProgressBar final : public engine::Component {
  void Start() override { lobbyMenu->OnShow.Subscribe(this, &LobbyProgressBar::Refresh); }

  void Refresh() {
    const PlayerManager& player = *PlayerManager::Instance;
    const std::vector<RoomProperties>& rooms = GameManager::Instance->allRoomsProperties;
    for (int index = 0; index < sliders.Count(); ++index) {
      const int minValue = rooms.at(index).requiredLevel;
      const int maxValue = rooms.at(index + 1).requiredLevel;
      levelTXT[index]->SetNumber(maxValue);
      sliders[index]->SetValue(LevelTrackProgress(minValue, maxValue, player.Level(), player.XP()));
    }
  }

  Field<ui::Menu> lobbyMenu{this, "lobbyMenu"};
  Fields<ui::Slider> sliders{this, "levelTrack"};
  Fields<ui::Text> levelTXT{this, "trackLevelTXT"};
};

const engine::Registration<LobbyProgressBar> kRegistration("LobbyProgressBar");

}  // namespace
