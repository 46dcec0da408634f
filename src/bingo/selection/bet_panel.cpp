/*
 * Draws a bet level as multipliers, ticks, prizes and button states, and swaps the controls for a
 * lock notice when told to. It holds no bet level itself: the caller passes one in, and the only
 * state kept here is which of the two prize rows is in use.
 */
#include "bingo/selection/bet_panel.h"

#include <fmt/core.h>
#include "bingo/selection/round_price.h"
#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/localization/localization_manager.h"

namespace {

const engine::Registration<BetPanel> kRegistration("BetPanel");

}  // namespace

void BetPanel::ChoosePrizes(bool autoHintOnOffer) {
  // The old row is hidden before the pointer moves, because ShowLevel touches only the current row
  // and would leave the other one on screen.
  for (const auto& prize : *betPrizes) prize->HideImmediate();
  betPrizes = autoHintOnOffer ? &betPrizesNormal : &betPrizesNoAuto;
}

void BetPanel::ShowLevel(int betLevel) {
  for (const auto& multiplier : multipliers) multiplier->SetText(fmt::format("{}x", betLevel));
  for (int index = 0; index < betLevelTicks.Count(); ++index)
    betLevelTicks[index]->ChangeVisibility(index < betLevel);
  for (int index = 0; index < betPrizes->Count(); ++index) {
    // The first level brings no prize, so the prizes lag one behind the ticks: level 3 lights
    // ticks 0 to 2 but earns prizes 0 and 1.
    const bool earned = index < betLevel - 1;
    (*betPrizes)[index]->ChangeVisibility(earned, !earned);
  }
  betDecrementorBTN->SetInteractable(betLevel > 1);
  betIncrementorBTN->SetInteractable(betLevel < kHighestBetLevel);
  betIncrementorIMG->SetPicture(betLevel < kHighestBetLevel ? *incrementorNormalSprite
                                                            : *incrementorLockSprite);
}

void BetPanel::Lock(int betLevel, int roomNumber) {
  betLockedLevelTXT->SetText(fmt::format("{}{}:", Translate("Bet Level "), betLevel));
  betLockedRoomTXT->SetText(fmt::format("{}{}!", Translate("Available From Room "), roomNumber));
  ShowLocked(true);
}

void BetPanel::Unlock() { ShowLocked(false); }

// The notice and the bottom controls are never shown together, and the play button follows the
// controls, so a locked level cannot be started from it.
void BetPanel::ShowLocked(bool locked) {
  betLockedUIE->ChangeVisibility(locked);
  bottomHolderUIE->ChangeVisibility(!locked);
  playBTN->SetInteractable(!locked);
}

void BetPanel::RestoreIncrementorAlpha() { betIncrementorIMG->SetAlpha(1); }
