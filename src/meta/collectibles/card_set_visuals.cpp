/*
 * Draws the tile of a card set in one of three looks: in progress, complete but unclaimed, or
 * claimed. A redraw reads the set, stores whether the highlighter is due and then applies that
 * flag, which can also be applied again on its own. The mark for new cards is switched separately
 * and is left alone by a redraw.
 */
#include "meta/collectibles/card_set_visuals.h"

#include <fmt/core.h>

#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/collectibles/album.h"
#include "meta/collectibles/card_visual.h"
#include "meta/collectibles/collectibles_menu.h"
#include "shell/localization/localization_manager.h"

namespace {

const engine::Registration<CardSetVisuals> kRegistration("CardSetVisuals",
                                                         {{"CheckHighlighterStats",
                                                           &CardSetVisuals::CheckHighlighterStats}});

}  // namespace

void CardSetVisuals::UpdateVisuals(const CardSet& set) {
  const int collected = set.CollectedCardsCount();
  const int total = static_cast<int>(set.CardsInSet.size());
  if (SetNameTXT) SetNameTXT->SetText(Translate(set.Set_Name));
  // With 7 of 10 cards the bar fills to 0.7; a set without cards shows a full bar instead of
  // dividing by zero.
  SetProgress_IMG->SetFillAmount(total > 0 ? static_cast<float>(collected) / static_cast<float>(total) : 1);
  // The claim is tested before completeness, because a claimed set still holds all its cards and
  // would otherwise offer its reward again.
  if (set.RewardClaimed()) {
    Set_IMG->SetPicture(set.Completed_SetSprite);
    ClaimReadyVisuals->SetActive(false);
    isHighlighterActive = false;
    CompletedVisualsGO->SetActive(true);
    SetProgressTXT->SetText(Translate("Completed"));
  } else {
    Set_IMG->SetPicture(set.Set_Sprite);
    CompletedVisualsGO->SetActive(false);
    isHighlighterActive = set.CollectedAllCards();
    if (isHighlighterActive) SparkleMask_IMG->SetPicture(set.Set_Sprite);
    ClaimReadyVisuals->SetActive(isHighlighterActive);
    SetProgressTXT->SetText(fmt::format("{}/{}", collected, total));
  }
  CheckHighlighterStats();
}

void CardSetVisuals::ShowNewCardsIndicator(bool showVFX) {
  NewCardsIndicator_GO->SetActive(true);
  if (!showVFX || !CollectiblesMenu::Instance) return;
  // The mark is already on by now, so with no free effect it simply appears without a fly-in.
  if (NewCardsVFX* effect = CollectiblesMenu::Instance->GetAvaliableNewCardVFX()) {
    effect->MoveToPlace(*NewCardsIndicator_GO);
  }
}

void CardSetVisuals::HideNewCardsIndicator() { NewCardsIndicator_GO->SetActive(false); }

void CardSetVisuals::CheckHighlighterStats() {
  if (isHighlighterActive) {
    SetHighlighter->Show();
  } else {
    SetHighlighter->HideImmediate();
  }
}
