/*
 * Drives the lobby's hints from the menu's events and the stored progress. While the lobby
 * appears, touches are blocked and the first page is brought up; once it has appeared, the round
 * is offered if it is due. Offering stores Offered, which makes the next showing of the lobby lead
 * to the daily bonus instead, and that stores Done. A replay sets the progress back so that the
 * offer comes again.
 */
#include "bingo/tutorial/lobby_tutorial.h"

#include "bingo/rooms/game_manager.h"
#include "bingo/tutorial/highlighter_manager.h"
#include "bingo/tutorial/tutorial_hand.h"
#include "bingo/tutorial/tutorial_manager.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/ui/button.h"
#include "shell/dialogs/header_manager.h"
#include "shell/scrolling/selection_scroll_view.h"

namespace {

using enum TutorialManager::TutorialSteps;
using Progress = TutorialManager::Progress;

const engine::Registration<LobbyTutorial> kRegistration("LobbyTutorial");

}  // namespace

LobbyTutorial::LobbyTutorial() = default;

void LobbyTutorial::Start() {
  LobbyMenu->OnShow.Subscribe(this, &LobbyTutorial::OnLobbyShow);
  LobbyMenu->OnShowComplete.Subscribe(this, &LobbyTutorial::OnLobbyShowComplete);
  LobbyMenu->OnHide.Subscribe(this, [this] { CloseHints(/*immediate=*/true); });
  GameplayMenu->OnShow.Subscribe(this, [this] { TutorialBTN->SetActive(false); });
  GameplayMenu->OnHide.Subscribe(this, [this] { TutorialBTN->SetActive(true); });
}

bool LobbyTutorial::IsRoundDue() {
  return TutorialManager::Instance->isNewPlayer ||
         TutorialManager::StoredProgress() == Progress::ToBeReplayed;
}

void LobbyTutorial::OnLobbyShow() {
  if (!IsRoundDue() && TutorialManager::StoredProgress() != Progress::Offered) return;
  HeaderManager::Instance->CanvasTutorial();
  // Keeps taps out while the lobby is still appearing. OnLobbyShowComplete removes it, and so does
  // CloseHints if the lobby is left earlier.
  globalTouchBlocker->SetActive(true);
  LobbyScrollView->GoToPage(0, /*immediate=*/true);
  if (!IsRoundDue()) PointAtDailyBonus();
}

void LobbyTutorial::OnLobbyShowComplete() {
  globalTouchBlocker->SetActive(false);
  if (IsRoundDue()) OfferRound();
}

void LobbyTutorial::OfferRound() {
  // Together with storing Offered below, this makes IsRoundDue false, so the same offer is not
  // made twice.
  TutorialManager::Instance->isNewPlayer = false;
  TutorialManager::Instance->roundOffered = true;
  // Repeated from OnLobbyShow, because Replay can arrive here directly when the lobby is already
  // open.
  HeaderManager::Instance->CanvasTutorial();
  LobbyScrollView->GoToPage(0, /*immediate=*/true);
  HighlighterManager::Instance->HighlightItem(LobbyRoom->GetNode());
  // The button's own action is muted, so the tap leads to OnRoomClick alone.
  hand->AwaitTap(*LobbyRoom, [this] { OnRoomClick(); }, TutorialHand::OwnAction::Muted);
  LobbyHintUIE->Show();
  TutorialManager::StoreProgress(Progress::Offered);
  TutorialManager::Instance->RecordStep(tutorial_start);
}

void LobbyTutorial::OnRoomClick() {
  CloseHints(/*immediate=*/true);
  TutorialManager::Instance->StartRound();
}

void LobbyTutorial::PointAtDailyBonus() {
  showingDailyBonus = Run(KeepDailyBonusHintClearOfPopups());
  // Stored as soon as the hint is started, not when it is tapped, so a later showing of the lobby
  // does not bring it back.
  TutorialManager::StoreProgress(Progress::Done);
  TutorialManager::Instance->RecordStep(tutorial_step9_dailyBonus);
  TutorialManager::Instance->RecordStep(tutorial_complete);
}

// A player who closed the game during the tutorial gets this hint at a login, among that login's popups.
engine::Sequence LobbyTutorial::KeepDailyBonusHintClearOfPopups() {
  // Checks on every frame until the bonus popup is visible, however it was opened. Another popup
  // hides the hint, and once that closes, the second branch finds the hint gone and shows it
  // again.
  while (!dailyRewardPUP->Visible()) {
    if (ui::MenuManager::Instance->CurrentPopup()) {
      // CloseHints would not do here, as it stops this very sequence.
      HideHints(/*immediate=*/true);
    } else if (!DailyBonusHintUIE->Visible()) {
      HighlighterManager::Instance->HighlightItem(DailyBonusBTN->GetNode());
      hand->AwaitTap(*DailyBonusBTN, [this] { OnDailyBonusBTNClick(); });
      DailyBonusHintUIE->Show();
    }
    co_await engine::NextFrame();
  }
  HideHints(/*immediate=*/false);
}

void LobbyTutorial::OnDailyBonusBTNClick() { CloseHints(/*immediate=*/false); }

void LobbyTutorial::CloseHints(bool immediate) {
  // Stopped first, or the loop would show the hint again on the next frame.
  showingDailyBonus.Stop();
  globalTouchBlocker->SetActive(false);
  HideHints(immediate);
}

void LobbyTutorial::HideHints(bool immediate) {
  // Without this, hiding the lobby would withdraw the hand even when neither hint is showing.
  if (!LobbyHintUIE->Visible() && !DailyBonusHintUIE->Visible()) return;
  hand->Withdraw();
  LobbyHintUIE->ChangeVisibility(false, immediate);
  DailyBonusHintUIE->ChangeVisibility(false, immediate);
  // Only the item that is actually lifted is affected; the other call finds nothing and returns.
  HighlighterManager::Instance->UnHighlightItem(LobbyRoom->GetNode(), immediate);
  HighlighterManager::Instance->UnHighlightItem(DailyBonusBTN->GetNode(), immediate);
}

void LobbyTutorial::Skip() {
  HeaderManager::Instance->CanvasGoBack();
  TutorialManager::StoreProgress(Progress::Done);
  CloseHints(/*immediate=*/true);
  TutorialManager::Instance->RecordStep(tutorial_skip);
}

void LobbyTutorial::Replay() {
  CloseHints(/*immediate=*/true);
  GameManager::Instance->SetCurrentRoom(TutorialManager::TutorialRoom(), /*isSpecial=*/false);
  // Stored before the lobby is reached, since its handlers read the progress to decide whether to
  // offer the round.
  TutorialManager::StoreProgress(Progress::ToBeReplayed);
  // A lobby that is already open sends no new show event, so the handler is called directly.
  if (LobbyMenu->Visible()) return OnLobbyShowComplete();
  ui::MenuManager::Instance->OpenMenu(*LobbyMenu);
}
