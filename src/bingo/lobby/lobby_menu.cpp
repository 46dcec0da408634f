/*
 * Reacts to show, hide, login and level-up events and hands the rest of the lobby's work to its
 * button components. RefreshAllRoomStats is the centre: it runs at each level-up and each show,
 * compares the highest open room with the one it saw before, and sets newelyUnlockedRoom when they
 * differ. The next OnMenuShow takes that flag and plays the unlock effect. Settings reach the
 * special room and the coins video through OnPlayerLogin.
 */
#include "bingo/lobby/lobby_menu.h"

#include <fmt/core.h>

#include "backend/online_game_settings.h"
#include "bingo/lobby/album_button.h"
#include "bingo/lobby/coins_video_button.h"
#include "bingo/lobby/daily_bonus_button.h"
#include "bingo/lobby/lobby_rules.h"
#include "bingo/lobby/quests_button.h"
#include "bingo/lobby/room_info_panel.h"
#include "bingo/lobby/room_slot.h"
#include "bingo/lobby/special_room_entrance.h"
#include "bingo/rooms/game_manager.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu.h"
#include "engine/system/log.h"
#include "engine/system/prefs.h"
#include "meta/daily/daily_rewards.h"
#include "player/login/social_link.h"
#include "player/player_manager.h"
#include "player/player_prefs_keys.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/dialogs/stackable_popups_manager.h"
#include "shell/motion/effects_manager.h"
#include "shell/scrolling/selection_scroll_view.h"

namespace {

const engine::Registration<LobbyMenu> kRegistration(
    "LobbyMenu", {{"LoadSelectedRoom", &LobbyMenu::LoadSelectedRoom},
                  {"SelectSpecialRoom", &LobbyMenu::SelectSpecialRoom},
                  {"StopCirclesAnimation", &LobbyMenu::StopCirclesAnimation},
                  {"PlayRewardedVideo", &LobbyMenu::PlayRewardedVideo},
                  {"ForceOpenSpinningWheel", &LobbyMenu::ForceOpenSpinningWheel},
                  {"RequestLoginWithFacebook", &LobbyMenu::RequestLoginWithFacebook}});

}  // namespace

void LobbyMenu::Start() {
  for (const auto& slot : mySlots) slot->SetLobbyMenu(*this);
  myMenu->OnShow.Subscribe(this, &LobbyMenu::OnMenuShow);
  myMenu->OnHide.Subscribe(this, &LobbyMenu::OnMenuHide);
  PlayerManager::Instance->OnPlayerLogin.Subscribe(this, &LobbyMenu::OnPlayerLogin);
  PlayerManager::Instance->OnLevelUp.Subscribe(this, [this](int /*newLevel*/) { RefreshAllRoomStats(); });
}

void LobbyMenu::OnPlayerLogin(const Networking::IAccountDetailsData& /*details*/, bool explicitLinking) {
  // With explicit linking a visible lobby is redrawn and the settings stay as they are; a hidden
  // lobby waits for its next OnMenuShow.
  if (explicitLinking) {
    if (myMenu->Visible()) OnMenuShow();
    return;
  }
  const Networking::NetworkData settings = OnlineGameSettings::Document();
  specialRoom->ReadSettings(settings);
  coinsVideo->ReadSettings(settings);
}

void LobbyMenu::OnMenuShow() {
  // The exchange clears the flag, so one unlock is celebrated once. It comes ahead of
  // RefreshAllRoomStats, which can set the flag again for the show after this one.
  if (std::exchange(newelyUnlockedRoom, false)) CelebrateUnlockedRoom();
  specialRoom->ArmIntroduction();
  album->Refresh();
  RefreshAllRoomStats();
  dailyBonus->Refresh();
  quests->RestartCountdown();
}

void LobbyMenu::OnMenuHide() {
  dailyBonus->StopCountdown();
  StopCirclesAnimation(false);
}

// Relies on highestReachedRoomIndex from an earlier refresh, which has already set the tile to
// Unlocked. Because RoomSlot::Unlock hides the lock only on a change of state, the refresh that
// follows in OnMenuShow leaves a lock shown here in place.
void LobbyMenu::CelebrateUnlockedRoom() {
  engine::Log::Info(fmt::format("There was a newely unlocked room! : {}", highestReachedRoomIndex));
  RoomSlot& slot = *mySlots[highestReachedRoomIndex];
  EffectsManager::Instance->UnlockNewRoom(slot.GetNode(), *slot.GetLockedUIElement());
  // Behind the level-up popup the tile still wears the lock that the effect will take off.
  if (!StackablePopupsManager::Instance->isQueueEmpty()) slot.GetLockedUIElement()->ShowImmediate();
}

void LobbyMenu::RefreshAllRoomStats() {
  const std::vector<RoomProperties>& rooms = GameManager::Instance->allRoomsProperties;
  const int level = PlayerManager::Instance->Level();
  for (int index = 0; index < std::ssize(rooms); ++index) {
    // Tiles and rooms share one index, so mySlots needs a tile for each room. A tile's own
    // roomIndex setting has to match its place here, because Clicked uses it to pick the room.
    RoomSlot& slot = *mySlots[index];
    slot.ShowRoom(rooms[index]);
    if (level < rooms[index].requiredLevel) {
      slot.Lock(rooms[index].requiredLevel);
    } else {
      slot.Unlock(engine::Prefs::GetInt(PlayerPrefsKeys::GetHOGCollectedStarsInRoom(index)));
    }
  }

  const int highest = HighestOpenRoom(rooms, level);
  // The first refresh only takes the present room as a baseline: going from -1 to 3 reports
  // nothing, while a later step from 3 to 4 records room_4_unlocked. A jump over several rooms
  // reports just the last.
  if (highestReachedRoomIndex != -1 && highestReachedRoomIndex != highest) {
    AnalyticsTracker::Instance->RecordNormalEvent(fmt::format("room_{}_unlocked", highest));
    newelyUnlockedRoom = true;
  }
  highestReachedRoomIndex = highest;
  roomsSelectionScroll->GoToPageWithElement(highest, true);
  specialRoom->RefreshLock();
}

void LobbyMenu::SelectRoom(int roomIndex) {
  // An index outside the table throws std::out_of_range.
  roomInfo->Open(GameManager::Instance->allRoomsProperties.at(roomIndex));
}
void LobbyMenu::LoadSelectedRoom() { roomInfo->Play(); }

void LobbyMenu::SelectSpecialRoom(int roomIndex) { specialRoom->Select(roomIndex); }
void LobbyMenu::ShowSpecialRoomInfoPUP() { specialRoom->Introduce(); }
void LobbyMenu::StopCirclesAnimation(bool immediate) { specialRoom->StopCircles(immediate); }

void LobbyMenu::PlayRewardedVideo() { coinsVideo->Play(); }
void LobbyMenu::UpdateVideoAdCounter(int remainingVideos) { coinsVideo->ShowRemaining(remainingVideos); }
void LobbyMenu::HighlightDailBonus() { dailyBonus->Highlight(); }
void LobbyMenu::ForceOpenSpinningWheel() { DailyRewards::Instance->OpenSpinningWheel(); }
void LobbyMenu::OnCollectiblesHintBTNClicked() { album->DismissHint(); }

void LobbyMenu::RequestLoginWithFacebook() {
  socialLink->Request({this, [] { engine::Log::Info("FacebookLogged!"); }});
}
