/*
 * Draws one room tile and handles its clicks. LobbyMenu pushes the state in through ShowRoom, Lock
 * and Unlock, and Clicked acts on it: an open tile passes its index back to LobbyMenu, a locked
 * one shows the required-level notice with its circles. The tiles share currClickedRoom on the
 * scroll view, which is how a click on one closes the notice of another. SetLobbyMenu has to run
 * before a click, since the lobby reference is used there.
 */
#include "bingo/lobby/room_slot.h"

#include <fmt/core.h>

#include "backend/network_manager.h"
#include "bingo/lobby/lobby_menu.h"
#include "bingo/rooms/room_properties.h"
#include "bingo/summary/level_progress_slot.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu.h"
#include "engine/system/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/player_manager.h"
#include "shell/localization/localization_manager.h"
#include "shell/scrolling/selection_scroll_view.h"
#include "store/ads/admanager.h"

namespace {

const engine::Registration<RoomSlot> kRegistration(
    "RoomSlot", {{"Clicked", &RoomSlot::Clicked}, {"StopCirclesAnimation", &RoomSlot::StopCirclesAnimation}});

/// In a preview build this room's tile also opens the test screen of the video service.
constexpr int kMediationSuiteRoom = 4;

}  // namespace

void RoomSlot::Start() {
  scrollView->OnPageUpdated.Subscribe(this, &RoomSlot::ShowFocus);
  LocalizationManager::Instance->OnLanguageChanged.Subscribe(this, &RoomSlot::ShowNeededLevel);
}

void RoomSlot::SetLobbyMenu(LobbyMenu& lobby) {
  lobbyMenu = lobby;
  lobby.myMenu->OnHide.Subscribe(this, &RoomSlot::HideLevelNotice);
}

engine::Ref<ui::Element> RoomSlot::GetLockedUIElement() const { return lockedObjectUIElement; }

void RoomSlot::ShowRoom(const RoomProperties& room) {
  roomIMG->SetPicture(room.Thumbnail);
  starsGoalTXT->SetText(fmt::format("/{}", room.HOGObjectsCount()));
  cardCostTXT->SetNumber(room.cardCost);
  onlineMark->SetActive(room.IsMultiplayer);
}

void RoomSlot::Lock(int requiredLevel) {
  // curStat starts as None, so the first call always draws the lock. Later calls on a locked tile
  // return before neededLevel and its texts are touched.
  if (std::exchange(curStat, RoomState::Locked) == RoomState::Locked) return;
  neededLevel = requiredLevel;
  lockedObjectUIElement->ShowImmediate();
  ShowNeededLevel();
}

void RoomSlot::Unlock(int stars) {
  starsProgressTXT->SetNumber(stars);
  if (std::exchange(curStat, RoomState::Unlocked) != RoomState::Unlocked)
    lockedObjectUIElement->HideImmediate();
}

void RoomSlot::ShowNeededLevel() {
  // Level 7 is written as 07, and 12 as it is. A language change also leads here, which is why
  // neededLevel is kept.
  const std::string text = fmt::format("{}{:02}", Translate("LEVEL "), neededLevel);
  neededLvlTXT->SetText(text);
  PopUpNeededLvlTXT->SetText(text);
}

void RoomSlot::ShowFocus() { focusFrame->ChangeVisibility(scrollView->GetCurrentPage() == roomIndex); }

void RoomSlot::Clicked() {
  if (roomIndex == kMediationSuiteRoom &&
      Networking::NetworkManager::Instance->GetSettings().PreviewBuild()) {
    engine::Log::Info("Try to open mediation suite");
    Admanager::Instance->ShowMediationTestSuite();
  }
  Select();
  engine::Log::Info("RoomClicked!!!");
  if (curStat == RoomState::Unlocked) {
    lobbyMenu->SelectRoom(roomIndex);
  } else if (!RequiredLevelPopUp->Visible()) {
    // Clears the special room's circles first, so that two sets do not point at once.
    lobbyMenu->StopCirclesAnimation(true);
    UpdateLevelSlot();
    RequiredLevelPopUp->Show();
    PlayCirclesAnimation();
  }
}

void RoomSlot::Select() {
  // Records this tile and yields the one clicked before in a single step. Clicking the same tile
  // twice leaves its notice alone.
  const Ref<RoomSlot> previous = std::exchange(scrollView->currClickedRoom, this);
  if (previous && previous != this) previous->HideLevelNotice();
}

void RoomSlot::HideLevelNotice() {
  // Without a notice of its own, a tile must not stop circles that the special room may be
  // showing.
  if (!RequiredLevelPopUp->Visible()) return;
  lobbyMenu->StopCirclesAnimation(true);
  RequiredLevelPopUp->HideImmediate();
  StopCirclesAnimation(true);
}

void RoomSlot::UpdateLevelSlot() {
  const PlayerManager& player = *PlayerManager::Instance;
  levelSlot->SetData(player.Level(), player.XP(), player.LevelMaxXP(), true);
}

void RoomSlot::PlayCirclesAnimation() {
  for (const auto& circle : LevelCircleUIElement) {
    // Inactive circles are left out here, while StopCirclesAnimation covers all of them.
    if (circle->IsActive()) circle->Show();
  }
}

void RoomSlot::StopCirclesAnimation(bool immediate) {
  for (const auto& circle : LevelCircleUIElement) circle->ChangeVisibility(false, immediate);
}
