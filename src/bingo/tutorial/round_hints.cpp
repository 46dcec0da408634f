/*
 * Guides the player through the tutorial's round: the caller, the winning lines, the first
 * power-up and the first bingo. Say swaps the open hint for the next one, while Lift and PutBack
 * decide what stands above the backdrop and can be tapped. Some steps follow from taps that the
 * hand awaits, others from calls made as the round goes on. End can break in at any step.
 */
#include "bingo/tutorial/round_hints.h"

#include "bingo/cards/bingo_card.h"
#include "bingo/cards/card_slot.h"
#include "bingo/powerups/powerup_slot.h"
#include "bingo/powerups/powerups_manager.h"
#include "bingo/rooms/game_manager.h"
#include "bingo/tutorial/highlighter_manager.h"
#include "bingo/tutorial/tutorial_hand.h"
#include "bingo/tutorial/tutorial_manager.h"
#include "bingo/tutorial/tutorial_script.h"
#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/ui/button.h"

namespace {

using enum TutorialManager::TutorialSteps;

const engine::Registration<RoundHints> kRegistration("RoundHints");

constexpr float kSecondsBeforeFirstHint = 1;

void Lift(engine::Node& item) { HighlighterManager::Instance->HighlightItem(item); }
void PutBack(engine::Node& item) { HighlighterManager::Instance->UnHighlightItem(item, /*immediate=*/false); }

}  // namespace

RoundHints::RoundHints() = default;

void RoundHints::Begin() {
  // Needs at least one active card, so the cards must be in place before this is called.
  cardOne = TutorialManager::Instance->GetActiveCards().at(0)->GetNode();
  // The board of numbers would drop down unseen, beneath the backdrop, and later cover the cards.
  announcerPosition->SetSceneActionEnabled(false);
  // The backdrop comes up alone, so the card cannot be tapped before the first hint appears.
  HighlighterManager::Instance->HighlightItem();
  leaveUIE->Show();
  presenting = Invoke(kSecondsBeforeFirstHint, [this] { PresentCaller(); });
}

void RoundHints::End() {
  // Otherwise a round left within the first second would still get its first hint afterwards.
  presenting.Stop();
  hand->Withdraw();
  // No hint has been shown yet if the round ends before PresentCaller.
  if (shownHint) shownHint->HideImmediate();
  leaveUIE->HideImmediate();
  announcerPosition->SetSceneActionEnabled(true);
  HighlighterManager::Instance->UnHighlightAll();
}

void RoundHints::Say(ui::Element& hint) {
  if (shownHint) shownHint->Hide();
  shownHint = hint;
  hint.Show();
}

void RoundHints::PresentCaller() {
  Lift(*cardOne);
  Lift(announcerPosition->GetNode());
  Say(*AnnouncerHintUIE);
  TutorialManager::Instance->RecordStep(tutorial_step2_initialDaubs);
}

// Gathers the slots still to be daubed from scratch on each call. If 7 has been called and two
// open cards hold it, one of them already daubed, the hand gets just the other slot.
void RoundHints::PointAtCalledNumbers() {
  const Round& round = *TutorialManager::Instance;
  std::vector<Ref<Node>> waiting;
  for (const int number : round.GetNumbersCalled()) {
    for (const Ref<BingoCard>& card : round.GetActiveCards()) {
      const int slot = card->IsNumberFound(number);
      // IsNumberFound gives a slot index, negative when the card lacks the number, so this test
      // must come before GetSlot.
      if (slot < 0 || card->IsLocked() || card->GetSlot(slot).IsDaubed()) continue;
      waiting.emplace_back(card->GetSlot(slot).GetNode());
    }
  }
  hand->PointAt(std::move(waiting));
}

// The winning lines.

CardSlot& RoundHints::FirstDaub() {
  return TutorialManager::Instance->GetActiveCards().at(0)->GetSlot(tutorial_script::kFirstDaubSlot);
}

void RoundHints::ShowHelp() {
  // The caller goes back beneath the backdrop while the help is open, and CloseHelp lifts it
  // again.
  PutBack(announcerPosition->GetNode());
  Say(*HelpUIE);
  hand->PointAt({continueBTN});
  TutorialManager::Instance->RecordStep(tutorial_step3_helpContinued);
}

void RoundHints::HideFirstDaub() {
  // The daub is hidden only while the help is open, and CloseHelp makes it visible again.
  // FirstDaub needs a card, hence the second test.
  if (HelpUIE->Visible() && !TutorialManager::Instance->GetActiveCards().empty())
    FirstDaub().SetDaubVisual(false);
}

bool RoundHints::CloseHelp() {
  // False tells the caller that no help was open and nothing has changed.
  if (!HelpUIE->Visible()) return false;
  Say(*ColumnHintUIE);
  Lift(announcerPosition->GetNode());
  FirstDaub().SetDaubVisual(true);
  return true;
}

// The first power-up.

void RoundHints::ShowPowerupHint() {
  // With nothing to select, that step is recorded at once and the tutorial goes straight to
  // firing. Both ways meet in AwaitFiring.
  if (!GameManager::Instance->IsPowerupsSelective()) {
    TutorialManager::Instance->RecordStep(tutorial_step4_powerupSelected);
    return AwaitFiring(*PowerupHintRandom_UIE);
  }
  Say(*PowerupHint_1_UIE);
  Lift(*powerupBar);
  // The button holds another power-up as yet, and one that daubs nothing would never restart the calls.
  hand->AwaitTap(
      *NextPowerupBTN, [] { TutorialManager::Instance->onPowerupHint1Clicked(); },
      TutorialHand::OwnAction::Muted);
}

void RoundHints::OfferSingleDaub() {
  // Does nothing unless the player is at the first power-up hint, so the way without a selection
  // is left alone.
  if (!PowerupHint_1_UIE->Visible()) return;
  PowerUpsManager& bar = *PowerUpsManager::Instance;
  SingleDaubPowerupBTN = bar.SlotOf(PowerupId(PowerUpTypes::SingleDaub))->GetNode().Get<ui::Button>();
  Say(*PowerupHint_2_UIE);
  PutBack(*powerupBar);
  // The tray drops down over the card.
  PutBack(*cardOne);
  bar.OpenSlots();
  // The slots are opened first, because HighlightItem refuses a node that is not active.
  Lift(SingleDaubPowerupBTN->GetNode());
  hand->AwaitTap(*SingleDaubPowerupBTN, [this] { onSingleDaubSelected(); });
}

void RoundHints::onSingleDaubSelected() {
  PutBack(SingleDaubPowerupBTN->GetNode());
  Lift(*cardOne);
  AwaitFiring(*PowerupHint_3_UIE);
}

void RoundHints::AwaitFiring(ui::Element& hint) {
  Say(hint);
  // The bar is not lifted on either way here: OfferSingleDaub has put it back, and the way without
  // a selection never lifted it.
  Lift(*powerupBar);
  hand->AwaitTap(*NextPowerupBTN, [this] { onPowerupBTNClicked(); });
}

void RoundHints::onPowerupBTNClicked() {
  // Once the last lifted item is put back the backdrop fades too, which leaves the whole board
  // open to taps.
  PutBack(announcerPosition->GetNode());
  PutBack(*powerupBar);
  PutBack(*cardOne);
  leaveUIE->Hide();
  Say(*KeepDaubingUIE);
  TutorialManager::Instance->RecordStep(tutorial_step5_powerupUsed);
}

void RoundHints::CheerFirstBingo() { Say(*FirstBingoUIE); }
