/*
 * Runs three separate hints, each tied to a menu: the prize on the card selection, the explanation
 * in the hidden-object room, and the pointer back to the lobby. Begin starts the first, and the
 * event for an opened menu starts the other two. The stage kept in the preferences decides what is
 * still due, so progress outlasts a restart. Hiding either menu runs End, which clears what is
 * showing.
 */
#include "bingo/tutorial/hidden_object_tutorial.h"

#include <algorithm>

#include "bingo/hidden/hog_manager.h"
#include "bingo/rooms/game_manager.h"
#include "bingo/selection/card_selection_menu.h"
#include "bingo/tutorial/highlighter_manager.h"
#include "bingo/tutorial/tutorial_hand.h"
#include "bingo/tutorial/tutorial_manager.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "player/player_manager.h"
#include "player/player_prefs_keys.h"
#include "shell/dialogs/header_manager.h"
#include "shell/localization/localization_manager.h"

namespace {

using enum TutorialManager::TutorialSteps;
using engine::Prefs;
using ui::MenuManager;

const engine::Registration<HiddenObjectTutorial> kRegistration("HiddenObjectTutorial");

constexpr int kRoom = 0;
constexpr int kBooks = 0;
constexpr float kPrizeSeconds = 2;
constexpr float kFlightSeconds = 1;
constexpr float kLandingScale = 0.125812F;
/// Long enough for the find to be enjoyed, and for the notice that nothing else is left to have opened.
constexpr float kSecondsBeforeExit = 1.5F;

// Two separate counters: the first is raised here when the object is granted, while the second is
// only read, as a sign that the player has already found something.
int ObjectsWon() { return Prefs::GetInt(PlayerPrefsKeys::GetHOGCollectedObjectsInRoom(kRoom)); }
int ObjectsFound() { return Prefs::GetInt(PlayerPrefsKeys::GetHOGCollectedStarsInRoom(kRoom)); }

}  // namespace

HiddenObjectTutorial::HiddenObjectTutorial() = default;

HiddenObjectTutorial::Stage HiddenObjectTutorial::StoredStage() {
  return static_cast<Stage>(Prefs::GetInt(PlayerPrefsKeys::HOGTutorial));
}

// The stage is stored as its number, so reordering the enumerators would change the meaning of
// stages already saved.
void HiddenObjectTutorial::StoreStage(Stage stage) {
  Prefs::SetInt(PlayerPrefsKeys::HOGTutorial, static_cast<int>(stage));
}

void HiddenObjectTutorial::Start() {
  MenuManager::Instance->OnMenuOpened.Subscribe(this, &HiddenObjectTutorial::OnMenuOpened);
  // A hint belongs to the menu on which it was shown, however the player comes to leave that.
  cardSelectionMenu->OnHide.Subscribe(this, &HiddenObjectTutorial::End);
  HOGMenu->OnHide.Subscribe(this, &HiddenObjectTutorial::End);
}

void HiddenObjectTutorial::OnMenuOpened(ui::Menu& menu) {
  if (HOGMenu == &menu) ExplainRoom();
  if (cardSelectionMenu == &menu) PointTheWayBack();
}

void HiddenObjectTutorial::Begin() {
  HeaderManager::Instance->CanvasTutorial();
  // Either sign of earlier progress skips the prize. The back key is enabled here because End does
  // so only when it finds a hint to close.
  if (ObjectsFound() > 0 || StoredStage() != Stage::NotStarted)
    return MenuManager::Instance->SetBackEnabled(true);
  presenting = Run(PresentObject());
}

// The object is granted only after the flight. If the sequence is stopped before that, the stage
// stays at NotStarted and the next Begin presents the prize again.
engine::Sequence HiddenObjectTutorial::PresentObject() {
  HighlighterManager::Instance->HighlightItem();
  HOG_ParentUIE->Show();
  HOG_PrizeUIE->Show();
  HOG_IMG->SetActive(true);
  HOG_IMG->SetScale(1);
  HOG_IMG->SetPosition(HOG_PrizeUIE->GetNode().Position());
  TutorialManager::Instance->RecordStep(tutorial_step8_hog);
  co_await Wait(kPrizeSeconds);

  HOG_PrizeUIE->Hide();
  // The start is captured once, but the target is read on every step, so the image still lands on
  // it if the layout moves meanwhile. At t = 0.5 the scale is about 0.563.
  co_await engine::Animate(kFlightSeconds, [this, from = HOG_IMG->Position()](float t) {
    HOG_IMG->SetPosition(engine::Lerp(from, HOGIconPositionTarget->Position(), t));
    HOG_IMG->SetScale(engine::Lerp(1.0F, kLandingScale, t));
  });

  GrantObject();
  HOG_IMG->SetActive(false);
  HOG_HintUIE->Show();
  HighlighterManager::Instance->HighlightItem(*HOG_Panel);
  // The button opens the room by itself, which ends this hint.
  hand->PointAt({HOG_PlayBTN->GetNode()});
}

void HiddenObjectTutorial::GrantObject() {
  const RoomProperties& room = GameManager::Instance->allRoomsProperties.at(kRoom);
  PlayerManager::Instance->RecordHOGObjectCollection(1);
  // Capped at the room's own count: in a room of 5 objects, 0 becomes 1, and 5 stays 5.
  Prefs::SetInt(PlayerPrefsKeys::GetHOGCollectedObjectsInRoom(kRoom),
                std::min(ObjectsWon() + 1, room.HOGObjectsCount()));
  PlayerManager::Instance->SaveHOGProgressToGameSparks(kRoom);
  cardSelection->UpdateHOGProgress(room);
  // ExplainRoom shows nothing until this stage is stored.
  StoreStage(Stage::ObjectGranted);
}

void HiddenObjectTutorial::ExplainRoom() {
  const bool firstRoom = GameManager::Instance->GetCurrentRoom().RoomIndex == kRoom;
  // The stage must be exactly ObjectGranted. A player who leaves before reading the first hint
  // sees it again on the next visit, and one who has read it does not.
  if (!firstRoom || ObjectsWon() == 0 || ObjectsFound() > 0 || StoredStage() != Stage::ObjectGranted) return;
  HOG_CloseBTN->SetActive(false);
  HighlighterManager::Instance->HighlightItem(*HOGObjectsList);
  HOG_Hint_1_TXT->SetText(Translate("Hidden objects you collect during the bingo rounds can be found here."));
  // End brings the close button back only if it finds this parent visible, so hiding the button
  // and showing the parent belong together.
  HOG_ParentUIE->Show();
  HOG_Hint_1_UIE->Show();
  hand->PointAt({nextHintBTN});
}

// Each call moves the stored stage on by one and shows what belongs to it. The first changes the
// text, the second swaps the hint and lifts the object, and a further call does nothing.
void HiddenObjectTutorial::ShowNextHint() {
  if (StoredStage() == Stage::ObjectGranted) {
    StoreStage(Stage::FirstHintRead);
    HOG_Hint_1_TXT->SetText(
        Translate("You have collected 1 hidden object, can you find the (Books) in the room?"));
  } else if (StoredStage() == Stage::FirstHintRead) {
    StoreStage(Stage::PointedAtObject);
    // If the list is the only item lifted, it would stay up until the backdrop has faded, but
    // highlighting the object below puts it back at once.
    HighlighterManager::Instance->UnHighlightItem(*HOGObjectsList, /*immediate=*/false);
    HOG_Hint_1_UIE->Hide();
    HOG_Hint_2_UIE->Show();
    Node& HOGBook = HOGManager::Instance->ObjectNode(kBooks);
    HighlighterManager::Instance->HighlightItem(HOGBook);
    hand->AwaitTap(*HOGBook.Get<ui::Button>(), [this] { OnFirstHogItemClicked(); });
  }
}

void HiddenObjectTutorial::OnFirstHogItemClicked() {
  // End stops showingExit and withdraws the hand, so it has to run before the pointer to the exits
  // is scheduled.
  End();
  showingExit = Invoke(kSecondsBeforeExit, [this] { hand->PointAt(roomExits); });
}

void HiddenObjectTutorial::PointTheWayBack() {
  // Due once any stage of this tutorial has been stored, as long as the pointer has not been shown
  // before and the tutorial as a whole is not done.
  const bool due = Prefs::HasKey(PlayerPrefsKeys::HOGTutorial) &&
                   !Prefs::HasKey(PlayerPrefsKeys::ReturnToMainMenuTutorial) &&
                   TutorialManager::StoredProgress() != TutorialManager::Progress::Done;
  if (!due || !TutorialManager::Instance->canRecordTutorialAnalytics) return;
  Prefs::SetInt(PlayerPrefsKeys::ReturnToMainMenuTutorial, 1);
  ReturnMainMenuUIE->Show();
  hand->PointAt({lobbyBTN});
  TutorialManager::Instance->RecordStep(tutorial_step8_5_backMainMenu);
}

// Also runs when a menu closes with no hint open. The pointer to the lobby lies outside the common
// parent, so it is hidden before the early return.
void HiddenObjectTutorial::End() {
  presenting.Stop();
  showingExit.Stop();
  hand->Withdraw();
  ReturnMainMenuUIE->Hide();
  // Without this check, leaving either menu would put back every highlighted item, whoever had
  // lifted it.
  if (!HOG_ParentUIE->Visible()) return;
  HOG_IMG->SetActive(false);
  HOG_ParentUIE->Hide();
  for (const auto* hint : {&HOG_PrizeUIE, &HOG_HintUIE, &HOG_Hint_1_UIE, &HOG_Hint_2_UIE}) (*hint)->Hide();
  HighlighterManager::Instance->UnHighlightAll();
  HOG_CloseBTN->SetActive(true);
  MenuManager::Instance->SetBackEnabled(true);
}
