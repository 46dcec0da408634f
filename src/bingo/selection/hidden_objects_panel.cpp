/*
 * Two saved counters per room, objects won and stars found, drive both the window and the right to
 * play. Show fills the texts and toggles from them, while Play reads them afresh and so does not
 * depend on what Show last drew. A star found uses up a won object, so the game opens only while
 * stars lag behind objects.
 */
#include "bingo/selection/hidden_objects_panel.h"

#include <fmt/core.h>
#include "bingo/rooms/room_properties.h"
#include "bingo/summary/level_progress_slot.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/player_prefs_keys.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/dialogs/stackable_popups_manager.h"
#include "shell/localization/localization_manager.h"

namespace {

const engine::Registration<HiddenObjectsPanel> kRegistration("HiddenObjectsPanel");

int ObjectsWon(const RoomProperties& room) {
  return engine::Prefs::GetInt(PlayerPrefsKeys::GetHOGCollectedObjectsInRoom(room.RoomIndex));
}

int StarsFound(const RoomProperties& room) {
  return engine::Prefs::GetInt(PlayerPrefsKeys::GetHOGCollectedStarsInRoom(room.RoomIndex));
}

}  // namespace

void HiddenObjectsPanel::Show(const RoomProperties& room) {
  const int objects = ObjectsWon(room);
  const int stars = StarsFound(room);
  const int total = room.HOGObjectsCount();
  hogRoomNameTXT->SetText(Translate(room.RoomName) + " " + Translate("room"));
  hogThumbnail->SetPicture(room.Thumbnail);
  hogObjectsProgressTXT->SetText(fmt::format("{}/{}", objects, total));
  hogStarsProgressTXT->SetText(fmt::format("{}/{}", stars, total));
  hogStarsProgressBar->SetFillAmount(FilledShare(stars, total));
  hogFlowersRewardTXT->SetNumber(room.HOGFlowersReward);
  hogCoinsRewardTXT->SetNumber(room.HOGCoinsReward);
  // With 5 objects won and 3 stars found, 2 are waiting, so the notice shows and the dimming is
  // off; at 5 and 5 it is the reverse.
  hogAvaliableObjectsTXT->SetNumber(objects - stars);
  hogAvaliableNotif->SetActive(stars < objects);
  hogDimIMG->SetActive(stars >= objects);
  // The play button stays until the room's total is reached, even with no object waiting; Play
  // answers that case with a popup.
  hogPlayButton->SetActive(stars < total);
  hogCompletedButton->SetActive(stars == total);
}

void HiddenObjectsPanel::Play(const RoomProperties& room) {
  if (StarsFound(room) >= ObjectsWon(room)) {
    StackablePopupsManager::Instance->AddPopup(outOfObjectsPUP);
    return;
  }
  ui::MenuManager::Instance->OpenMenu("HOG_MENU");
  AnalyticsTracker::Instance->RecordNormalEvent("hog_start_total");
}
