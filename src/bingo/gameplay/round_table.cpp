/*
 * Controls the display around the cards during a round. Open resets it from a Setup, covering the
 * card layout, auto-daub controls, bingo counter and player count, and undoes what the last
 * round's ending left on screen. While the round runs, the other methods update single parts: the
 * bingos left, the auto-daub mark and the closing countdown. ShowRoundOver blocks touches, and
 * Close stops the switching of the help patterns.
 */
#include "bingo/gameplay/round_table.h"

#include <fmt/core.h>

#include <algorithm>

#include "bingo/cards/bingo_card.h"
#include "bingo/gameplay/cards_navigator.h"
#include "bingo/rooms/game_manager.h"
#include "engine/effects/tween.h"
#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/localization/localization_manager.h"
#include "shell/widgets/ui_elements_switcher.h"

namespace {

const engine::Registration<RoundTable> kRegistration("RoundTable");

constexpr int kLastBingos = 10;
constexpr float kPulseScale = 1.3F;
constexpr float kPulseSeconds = 0.3F;

// Jumps to 1.3 times the size and eases back to normal, so each new number gives a beat.
void Pulse(const ui::Text& text) {
  text.GetNode().SetScale(kPulseScale);
  engine::Tween::Scale(text.GetNode(), 1, kPulseSeconds, engine::Ease::OutQuad);
}

}  // namespace

RoundTable::RoundTable() = default;

void RoundTable::LateStart() {
  for (const auto& card : cardsPool) card->Hide();
}

void RoundTable::Open(const Setup& setup) {
  const bool selective = GameManager::Instance->IsPowerupsSelective();
  NormalBingoUIParent->SetActive(selective);
  // The two bingo displays exclude each other, depending on whether powerups are selective.
  MultipleBingoUIParent->SetActive(!selective);

  cardsNavigator->Initialize(setup.cards);
  if (setup.autoDaub && setup.cards > CardsNavigator::kCardsPerPage)
    cardsNavigator->SwitchMaximizationState();
  autoDaubBTN->SetActive(setup.autoDaub);
  autoDaubOnUIE->ChangeVisibility(setup.autoDaub, /*immediate=*/true);

  // Must be set before ShowBingosLeft, which divides by it to fill the bar.
  bingosAtStart = setup.bingos;
  bingosAtStartTXT->SetText(fmt::format("/ {}", bingosAtStart));
  ShowBingosLeft(setup.bingos, normalBingosCounterColorPreset);
  // The format string comes from the translation at run time, so it cannot be checked at compile
  // time and needs fmt::runtime.
  playersCountTXT->SetText(fmt::format(fmt::runtime(Translate("Players: {0}")), setup.players));
  helpPatternSwitcher->StartSwitching();
  // From here on, the changes made by ShowEndCountdown and ShowRoundOver are reversed, without
  // animation.
  bingosCounterUIE->ShowImmediate();
  sessionEndCountdownUIE->HideImmediate();
  touchBlocker->SetActive(false);
  roundOverUIEG->HideImmediate();
}

void RoundTable::ShowBingosLeft(int bingosLeft, engine::Color color) {
  bingosLeftTXT->SetNumber(bingosLeft);
  bingosLeftTXT->SetColor(color);
  // The bar shows the share that remains, so 12 left of 48 fills a quarter. The lower bound of 1
  // avoids dividing by zero when a round starts with no bingos.
  bingosLeftBar->SetFillAmount(static_cast<float>(bingosLeft) /
                               static_cast<float>(std::max(bingosAtStart, 1)));
}

void RoundTable::CountBingosDownTo(int bingosLeft) {
  // From 10 bingos down, the counter takes the other colour and pulses at each change.
  const bool last = bingosLeft <= kLastBingos;
  ShowBingosLeft(bingosLeft, last ? *lastBingosCounterColorPreset : *normalBingosCounterColorPreset);
  if (last) Pulse(*bingosLeftTXT);
}

void RoundTable::ShowAutoDaub(bool on) { autoDaubOnUIE->ChangeVisibility(on); }

void RoundTable::ShowEndCountdown(int seconds) {
  // The countdown replaces the bingo counter, which stays hidden until the next Open.
  bingosCounterUIE->Hide();
  sessionEndCountdownUIE->Show();
  sessionEndCountdownTXT->SetNumber(seconds);
  Pulse(*sessionEndCountdownTXT);
}

void RoundTable::ShowRoundOver() {
  // The blocker stays on until Open lifts it for the next round.
  touchBlocker->SetActive(true);
  roundOverUIEG->Show();
}

void RoundTable::Close() { helpPatternSwitcher->StopSwitching(); }
