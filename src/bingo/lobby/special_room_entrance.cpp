/*
 * Guards the way into the special room and introduces it once. Select checks the level, then
 * availability, then hands over to Entering, which needs a connection before it opens the info
 * popup. The introduction goes through stages kept in Prefs: showing the lobby arms it, and some
 * time after the popup queue has emptied, Introduce puts it in the queue. The settings can hide
 * the room or make it unavailable, and either one also holds back the timed introduction.
 */
#include "bingo/lobby/special_room_entrance.h"

#include "backend/documents/network_data.h"
#include "bingo/lobby/room_slot.h"
#include "bingo/rooms/game_manager.h"
#include "bingo/summary/level_progress_slot.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/log.h"
#include "engine/system/prefs.h"
#include "engine/ui/text.h"
#include "multiplayer/nakama_manager.h"
#include "player/player_manager.h"
#include "shell/dialogs/stackable_popups_manager.h"
#include "shell/localization/localization_manager.h"
#include "shell/scrolling/selection_scroll_view.h"

namespace {

using engine::Prefs;

const engine::Registration<SpecialRoomEntrance> kRegistration("SpecialRoomEntrance");

constexpr const char* kIntroductionKey = "SPECIALROOM_INFO_PUP_SHOWEN";
// The numbers are stored in Prefs, so their values and order must stay. AdvanceIntroduction relies
// on each stage being one above the last.
enum Introduction { kNotArmed, kArmed, kQueued };
constexpr int kIntroductionLevel = 3;
constexpr float kIntroductionDelay = 3;

/// Moves the stored introduction one stage on, and tells whether it stood at `from`.
bool AdvanceIntroduction(Introduction from) {
  // At level 3 or more a stored 0 becomes 1 on arming and 2 on queueing; from 2 no caller matches,
  // so the popup is queued once. Below level 3 nothing is written.
  if (PlayerManager::Instance->Level() < kIntroductionLevel || Prefs::GetInt(kIntroductionKey) != from)
    return false;
  Prefs::SetInt(kIntroductionKey, from + 1);
  return true;
}

}  // namespace

void SpecialRoomEntrance::Start() {
  StackablePopupsManager::Instance->OnQueueEmpty.Subscribe(this, &SpecialRoomEntrance::OnPUPQueueEmpty);
}

void SpecialRoomEntrance::ReadSettings(const Networking::NetworkData& settings) {
  // A setting that is missing keeps its present value.
  isSpecialRoomHidden = settings.GetBoolean("SpecialRoomHidden").value_or(isSpecialRoomHidden);
  isSpecialRoomAvailable = settings.GetBoolean("SpecialRoomAvailable").value_or(isSpecialRoomAvailable);
  specialRoomUnavailableIMG->SetActive(isSpecialRoomAvailable);
  specialRoomBTN->SetActive(!isSpecialRoomHidden);
}

void SpecialRoomEntrance::RefreshLock() {
  specialRoomLockedPUP->HideImmediate();
  specialRoomLockedGO->SetActive(PlayerManager::Instance->Level() < specialRoomRequiredLevel);
}

void SpecialRoomEntrance::Select(int roomIndex) {
  ui::MenuManager& menus = *ui::MenuManager::Instance;
  // This case comes first: with card selection already open, a click during the introduction just
  // closes it, whatever the level.
  if (menus.CurrentPopup() == specialRoomFirstTimerInfoPUP &&
      menus.IsOpen("MultipleBingoCardSelection_MENU")) {
    menus.ClosePopup();
  } else if (PlayerManager::Instance->Level() < specialRoomRequiredLevel) {
    ShowRequiredLevel();
  } else if (!isSpecialRoomAvailable) {
    specialRoomUnavailableUIE->Show();
  } else {
    Run(Entering(roomIndex));
  }
}

void SpecialRoomEntrance::ShowRequiredLevel() {
  if (specialRoomLockedPUP->Visible()) return;
  // The circles of the last clicked tile would otherwise go on beside the ones shown below.
  if (const Ref<RoomSlot> tile = roomsSelectionScroll->currClickedRoom) tile->StopCirclesAnimation(true);
  const PlayerManager& player = *PlayerManager::Instance;
  requiredLevelTXT->SetText(Translate("LEVEL ") + std::to_string(specialRoomRequiredLevel));
  levelSlot->SetData(player.Level(), player.XP(), player.LevelMaxXP());
  specialRoomLockedPUP->Show();
  profileLevelCircleUIElement->Show();
  specialRoomCircleUIElement->Show();
}

void SpecialRoomEntrance::StopCircles(bool immediate) {
  profileLevelCircleUIElement->ChangeVisibility(false, immediate);
  specialRoomCircleUIElement->ChangeVisibility(false, immediate);
}

engine::Sequence SpecialRoomEntrance::Entering(int roomIndex) {
  if (!NakamaManager::Instance->IsConnected()) {
    engine::Log::Info("Can't open multiple bingo room, player isn't connected, attempting to connect...");
    co_await NakamaManager::Instance->StartConnecting();
  }
  // Asked again because the wait above can end without a connection; the click then opens nothing.
  if (!NakamaManager::Instance->IsConnected()) co_return;

  engine::Log::Info("Player is connected, opening multiple bingo room...");
  const RoomProperties& room = GameManager::Instance->specialRoomsProperties.at(roomIndex);
  specialRoomInfoCardCost->SetNumber(room.cardCost);
  specialRoomInfoPlayButton->SetActive(true);
  ui::MenuManager::Instance->OpenPopup(*specialRoomInfoPUP);
  GameManager::Instance->SetCurrentRoom(room, true);
}

void SpecialRoomEntrance::ArmIntroduction() { AdvanceIntroduction(kNotArmed); }

void SpecialRoomEntrance::OnPUPQueueEmpty() {
  // Each emptying of the queue schedules another call, and the stored stage makes the extra ones
  // do nothing.
  if (isSpecialRoomAvailable && !isSpecialRoomHidden) Invoke(kIntroductionDelay, [this] { Introduce(); });
}

void SpecialRoomEntrance::Introduce() {
  // Needs the armed stage, so a call before the lobby has been shown at level 3 adds nothing.
  if (AdvanceIntroduction(kArmed)) StackablePopupsManager::Instance->AddPopup(specialRoomFirstTimerInfoPUP);
}
