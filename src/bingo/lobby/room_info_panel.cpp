/*
 * Fills the room popup and runs the way from it to card selection. Open stores the room and resets
 * the popup, Play starts LoadingRoom, and that sequence joins an online room before it fills the
 * bar and changes menus. While it runs the back action is off, so each exit has to turn it on
 * again.
 */
#include "bingo/lobby/room_info_panel.h"

#include <fmt/core.h>
#include "bingo/rooms/game_manager.h"
#include "bingo/selection/connection_dialogs.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "multiplayer/pun_manager.h"
#include "player/player_prefs_keys.h"

namespace {

const engine::Registration<RoomInfoPanel> kRegistration("RoomInfoPanel");

constexpr float kFillPerJoinStep = 0.1F;
constexpr float kFillSeconds = 1;

}  // namespace

void RoomInfoPanel::Open(const RoomProperties& room) {
  // Keeps a pointer, not a copy, so the room must outlive its use here; LobbyMenu passes an
  // element of allRoomsProperties.
  selectedRoom = &room;
  const int objects = engine::Prefs::GetInt(PlayerPrefsKeys::GetHOGCollectedObjectsInRoom(room.RoomIndex));
  roomInfoName->SetLabel(room.RoomName);
  roomInfoName->OverrideOutlineColor(engine::Parse<engine::Color>(room.Hue + "_outline"));
  roomInfoRibbon->SetPicture(engine::Picture::Named("kit/ribbon_" + room.Hue));
  roomInfoSplashIMG->SetPicture(room.Splash);
  roomInfoCardCost->SetNumber(room.cardCost);
  roomInfoHOGProgress->SetText(fmt::format("{}/{}", objects, room.HOGObjectsCount()));
  roomInfoHOGCoins->SetNumber(room.HOGCoinsReward);
  roomInfoHOGFlowers->SetNumber(room.HOGFlowersReward);
  // A finished load leaves the bar showing, so each opening brings the play button back.
  ShowLoading(false);
  ui::MenuManager::Instance->OpenPopup(*roomInfoPUP);
  GameManager::Instance->SetCurrentRoom(room, false);
}

void RoomInfoPanel::Play() {
  // A press before any Open, or while the sequence still runs, is ignored.
  if (selectedRoom && !loading.IsRunning()) loading = Run(LoadingRoom());
}

void RoomInfoPanel::ShowLoading(bool isLoading) {
  roomInfoPlayButton->SetActive(!isLoading);
  roomInfoLoading->SetActive(isLoading);
}

engine::Sequence RoomInfoPanel::LoadingRoom() {
  ui::MenuManager::Instance->SetBackEnabled(false);
  ShowLoading(true);
  roomInfoLoadingBar->SetFillAmount(0);

  if (selectedRoom->IsMultiplayer) {
    // Lives in the coroutine frame, so the callback can write to it while the join is awaited.
    std::optional<RoomJoinFailure> failure;
    co_await PUNManager::Instance->JoiningRoomProcess(
        *selectedRoom,
        {this,
         [this](RoomJoinStep step) { roomInfoLoadingBar->SetFillAmount(float(step) * kFillPerJoinStep); }},
        {this, [&failure](RoomJoinFailure code) { failure = code; }}, {});
    if (failure) {
      ShowLoading(false);
      ShowJoinFailure(*failure);
      ui::MenuManager::Instance->SetBackEnabled(true);
      co_return;
    }
  }

  // An offline room starts from 0; an online one goes on from the last join step, such as 0.3 for
  // step 3.
  const float start = roomInfoLoadingBar->FillAmount();
  co_await engine::Animate(kFillSeconds,
                           [&](float t) { roomInfoLoadingBar->SetFillAmount(engine::Lerp(start, 1.0F, t)); });
  ui::MenuManager& menus = *ui::MenuManager::Instance;
  menus.SetBackEnabled(true);
  menus.ClosePopup();
  menus.OpenMenu(*cardSelectionMenu);
}
