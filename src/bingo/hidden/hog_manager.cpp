/*
 * Runs the hidden-object screen: it loads the room's progress when the menu shows, passes taps and
 * hints to HiddenProgress, and brings the picture, texts and saved state in line with the result.
 * Finishing a room leaves a mark in the preferences and opens the reward popup; ClaimReward
 * removes the mark and pays. If the mark is still there when the lobby has been shown, the popup
 * is offered again. HOGObjectClicked, UseHint and QuitGame work on curRoom, which Initialize sets.
 */
#include "bingo/hidden/hog_manager.h"

#include <fmt/core.h>

#include "bingo/hidden/hidden_picture.h"
#include "bingo/hidden/hog_object.h"
#include "bingo/rooms/game_manager.h"
#include "engine/effects/particle_system.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/log.h"
#include "engine/system/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "player/player_manager.h"
#include "player/player_prefs_keys.h"
#include "player/wallet/currency_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/audio/sfx_storage.h"
#include "shell/dialogs/stackable_popups_manager.h"
#include "shell/localization/localization_manager.h"

namespace {

using Find = HiddenProgress::Find;
using engine::Prefs;
using ui::MenuManager;

const engine::Registration<HOGManager> kRegistration("HOGManager", {{"UseHint", &HOGManager::UseHint},
                                                                    {"ClaimReward", &HOGManager::ClaimReward},
                                                                    {"QuitGame", &HOGManager::QuitGame}});

constexpr const char* kPreviousMenu = "CardSelection_MENU";
constexpr int kFoundParticles = 30;
constexpr float kNoticeDelay = 1;
constexpr float kRewardDelay = 0.2F;

}  // namespace

HOGManager::HOGManager() = default;

void HOGManager::Awake() {
  Instance = this;
  myMenu->OnShow.Subscribe(this, &HOGManager::Initialize);
  // The notice is opened with a delay, so leaving the menu has to stop it or it would pop up over
  // the next screen.
  myMenu->OnHide.Subscribe(this, [this] { outOfObjectsNotice.Stop(); });
  lobbyMenu->OnShowComplete.Subscribe(this, &HOGManager::OfferUnclaimedReward);
  picture->OnObjectTapped.Subscribe(this, &HOGManager::HOGObjectClicked);
}

// Runs at each showing of the menu and reads the preferences anew, because rounds may have won
// more objects since the last visit.
void HOGManager::Initialize() {
  curRoom = &GameManager::Instance->GetCurrentRoom();
  progress = HiddenProgress::Load(curRoom->RoomIndex, curRoom->HOGObjectsCount());
  picture->ShowRoom(curRoom->Id);
  picture->ZoomOut(/*immediate=*/true);
  roomImage->SetPicture(curRoom->HOGRoomImage);
  roomNameTXT->SetText(fmt::format(fmt::runtime(Translate("Room {0}")), curRoom->RoomIndex + 1));
  starsTotalTXT->SetNumber(progress.objectsCount);
  objectsCollectedTXT->SetNumber(progress.collectedObjects);
  objectsTotalTXT->SetNumber(progress.objectsCount);
  flowersRewardTXT->SetNumber(curRoom->HOGFlowersReward);
  coinsRewardTXT->SetNumber(curRoom->HOGCoinsReward);
  UpdateStars();
  ShowPage(/*immediate=*/true);
  UpdateHintVisuals();
  ShowOutOfObjectsPopup();
}

void HOGManager::ShowPage(bool immediate) {
  picture->UpdateCurrentScene(progress.ObjectInSlot(0), immediate);
  // The range covers the full page, including objects not won yet; TryFind turns taps on those
  // away.
  picture->SwitchCurrentObjectsActiveState(progress.ObjectInSlot(0), HiddenProgress::kPageSize);
  UpdateAllObjectTexts();
}

void HOGManager::UpdateStars() {
  starsCollectedTXT->SetNumber(progress.collectedStars);
  starsProgressBar->SetFillAmount(float(progress.collectedStars) / float(progress.objectsCount));
}

void HOGManager::UpdateAllObjectTexts() {
  for (int slot = 0; slot < HiddenProgress::kPageSize; ++slot) {
    const int object = progress.ObjectInSlot(slot);
    const bool exists = object < progress.objectsCount;
    const bool found = exists && progress.curPageCollectedObjs[slot] != 0;
    std::string text = "-";
    // A slot shows a name, a missing notice or a dash. In a room of 10 with 9 won, the page from 8
    // to 11 shows the name of object 8, whereas 9 is missing and 10 and 11 are dashes.
    if (object < progress.collectedObjects) {
      text = Translate(curRoom->HOGObjectNames.at(object));
    } else if (exists) {
      text = "<color=black>" + Translate("[Missing]") + "</color>";
    }
    objectSlotsTXT[slot]->SetText(found ? "<s>" + text + "</s>" : text);
    // The found mark may fade in, but it goes at once, so marks of a finished page do not linger
    // over the next one.
    objectSlotsUIE[slot]->ChangeVisibility(found, /*immediate=*/!found);
  }
}

void HOGManager::UpdateHintVisuals() {
  for (int tick = 0; tick < hintTicks.Count(); ++tick)
    hintTicks[tick]->SetActive(tick < progress.remainingHints);
  hintCountTXT->SetNumber(progress.remainingHints);
  // A hint needs something to point at, so hints left over are not enough.
  hintBTN->SetInteractable(progress.remainingHints > 0 && AvailableObjects());
}

engine::Node& HOGManager::ObjectNode(int objIndex) const { return picture->ObjectAt(objIndex).GetNode(); }

void HOGManager::HOGObjectClicked(int objIndex) {
  const Find result = progress.TryFind(objIndex);
  if (result == Find::NotNeeded) return engine::Log::Info("Object not needed.");
  if (result == Find::AlreadyFound) return engine::Log::Info("Object was already collected.");

  // TryFind has changed the progress in memory only. The server call gets just the room index, so
  // the preferences are written before it.
  progress.Save(curRoom->RoomIndex);
  PlayerManager::Instance->SaveHOGProgressToGameSparks(curRoom->RoomIndex);
  UpdateStars();
  picture->ObjectAt(objIndex).PlayCollectedEffect(objectFoundAnimCurve);
  celebPS->GetNode().SetPosition(ObjectNode(objIndex).Position());
  celebPS->Emit(kFoundParticles);
  SFXStorage::Instance->PlayLootCollected();
  // After the last object of a page the progress already stands on the next page, so this call is
  // also what turns the page on screen.
  ShowPage(/*immediate=*/false);
  // A finished room has nothing left to find either, so going on would bring up the notice about
  // missing objects on top of the reward.
  if (result == Find::RoomDone) return RoomCompleted();
  if (result == Find::PageDone) {
    engine::Log::Info("New Page!");
    SFXStorage::Instance->PlayRewardCelebration();
  }
  ShowOutOfObjectsPopup();
}

void HOGManager::UseHint() {
  const std::optional<int> object = progress.NextFindable();
  // Leaving here costs no hint. The count drops only when there is an object to pulse.
  if (!object || progress.remainingHints <= 0) return;
  picture->Reveal(*object);
  picture->ObjectAt(*object).PlayCollectedEffect(objectFoundAnimCurve);
  --progress.remainingHints;
  progress.Save(curRoom->RoomIndex);
  PlayerManager::Instance->SaveHOGProgressToGameSparks(curRoom->RoomIndex);
  UpdateHintVisuals();
  SFXStorage::Instance->PlayDaubMade();
}

void HOGManager::ShowOutOfObjectsPopup() {
  if (AvailableObjects()) return;
  // The handle is kept so that hiding the menu can stop the wait.
  outOfObjectsNotice = Invoke(kNoticeDelay, [this] { MenuManager::Instance->OpenPopup(*outOfObjectsPUP); });
}

void HOGManager::RoomCompleted() {
  // Stored before the popup opens, so that closing the game at this point does not lose the
  // reward.
  Prefs::SetInt(PlayerPrefsKeys::HOGUnclaimedRoom, curRoom->RoomIndex);
  OnRoomComplete.Raise();
  // Back stays off until ClaimReward turns it on again, which keeps the player on the popup.
  MenuManager::Instance->SetBackEnabled(false);
  PrepareReward(*curRoom);
  MenuManager::Instance->OpenPopup(*roomCompletedPUP);
  SFXStorage::Instance->PlayRoundOver();
  AnalyticsTracker::Instance->CompletedHOGRoom(curRoom->RoomIndex + 1);
}

void HOGManager::PrepareReward(const RoomProperties& room) {
  rewardedRoom = &room;
  roomComPUPCoinRewardTXT->SetNumber(room.HOGCoinsReward);
  roomComPUPFlowersRewardTXT->SetNumber(room.HOGFlowersReward);
}

void HOGManager::OfferUnclaimedReward() {
  const RoomProperties* room =
      GameManager::Instance->GetRoomByIndex(Prefs::GetInt(PlayerPrefsKeys::HOGUnclaimedRoom, -1));
  // A completion that never reached the server is played, and paid, again.
  if (!room || !HiddenProgress::Load(room->RoomIndex, room->HOGObjectsCount()).IsComplete()) return;
  PrepareReward(*room);
  StackablePopupsManager::Instance->AddPopup(roomCompletedPUP);
}

void HOGManager::ClaimReward() {
  // Taking the pointer and leaving null makes a second press return on the next line, so the
  // reward is paid once.
  const RoomProperties* room = std::exchange(rewardedRoom, nullptr);
  if (!room) return;
  // Without this the lobby would offer the same reward at its next showing.
  Prefs::DeleteKey(PlayerPrefsKeys::HOGUnclaimedRoom);
  CurrencyManager& wallet = *CurrencyManager::Instance;
  const Flight flight{nullptr, kRewardDelay};
  constexpr Reason kReason = Reason::CompleteHOGGame;
  const int roomNumber = room->RoomIndex + 1;
  if (room->HOGCoinsReward > 0) {
    wallet.AddCoinsWithAnimation(
        room->HOGCoinsReward, flight,
        {.reason = kReason, .place = Place::reward, .room = roomNumber, .item = Item::CompleteHOGGame});
  }
  if (room->HOGFlowersReward > 0) {
    wallet.AddFlowersWithAnimation(room->HOGFlowersReward, flight,
                                   {.reason = kReason, .place = Place::reward, .room = roomNumber});
  }
  MenuManager::Instance->SetBackEnabled(true);
  MenuManager::Instance->ClosePopup(*roomCompletedPUP);
  // The popup can also be claimed in the lobby, where there is no menu to leave.
  if (myMenu->Visible()) MenuManager::Instance->OpenMenu(kPreviousMenu);
}

void HOGManager::QuitGame() {
  // Ignores a press that arrives when another menu has already become the current one.
  if (MenuManager::Instance->CurrentMenu() != myMenu.Get()) return;
  PlayerManager::Instance->SaveHOGProgressToGameSparks(curRoom->RoomIndex);
  // An empty range switches off the touch targets of the whole room; ShowPage sets them again at
  // the next visit.
  picture->SwitchCurrentObjectsActiveState(0, 0);
  MenuManager::Instance->OpenMenu(kPreviousMenu);
}
