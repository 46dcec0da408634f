/*
 * Draws the experience bar, either at once or as a timed fill. An animated SetData starts Filling,
 * which runs the bar up to the new share and, when the level is full, empties it and fills it
 * again with the surplus. The fill changes through SetFill, so the profile picture follows the
 * bar.
 */
#include "bingo/summary/round_summary_level_progress.h"

#include <algorithm>
#include "bingo/summary/level_progress_slot.h"
#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "player/player_manager.h"
#include "shell/motion/animation_storage.h"

namespace {

const engine::Registration<RoundSummaryLevelProgress> kRegistration("RoundSummaryLevelProgress");

constexpr float kFillDelay = 0.5F;
constexpr float kFillSeconds = 0.5F;
constexpr float kPictureFrom = 0.08F;
constexpr float kPictureUntil = 0.93F;

}  // namespace

void RoundSummaryLevelProgress::SetData(int level, int xp, int levelMaxXP, bool immediate, int remainingEXP) {
  // The animated path ignores `level` and starts from the fill and numbers on show, so an
  // immediate call has to set those first.
  if (!immediate) {
    filling = Run(Filling(xp, levelMaxXP, remainingEXP));
    return;
  }
  currentLevelTXT->SetNumber(level);
  nextLevelTXT->SetNumber(level + 1);
  currentXpTXT->SetNumber(xp);
  nextXpTXT->SetNumber(levelMaxXP);
  SetFill(FilledShare(xp, levelMaxXP));
}

engine::Sequence RoundSummaryLevelProgress::Filling(int xp, int levelMaxXP, int remainingEXP) {
  co_await Wait(kFillDelay);
  const float start = xpBar->FillAmount();
  // Experience beyond the cap is held at a full bar. A target of 1 also marks a finished level for
  // the rest of this method: 120 of 100 takes that path, 80 of 100 does not.
  const float target = std::min(FilledShare(xp, levelMaxXP), 1.0F);
  if (target < 1) {
    CountTo(*currentXpTXT, xp);
    nextXpTXT->SetNumber(levelMaxXP);
  }
  co_await engine::Animate(kFillSeconds, [&](float t) { SetFill(engine::Lerp(start, target, t)); });
  if (target < 1) co_return;

  const PlayerManager& player = *PlayerManager::Instance;
  SetFill(0);
  CountTo(*currentLevelTXT, player.Level());
  CountTo(*nextLevelTXT, player.Level() + 1);
  currentXpTXT->SetNumber(0);
  CountTo(*nextXpTXT, player.LevelMaxXP());
  // A surplus of 20 fills the emptied bar to 20 of the new cap. The 0 passed on ends the chain, so
  // the bar is refilled once at most.
  if (remainingEXP > 0) co_await Filling(remainingEXP, player.LevelMaxXP(), 0);
}

void RoundSummaryLevelProgress::CountTo(ui::Text& text, int number) {
  // The count starts from the number on show; std::stoi throws if the text does not begin with
  // one.
  Run(AnimationStorage::IncreaseTextNumbers_(0, text, std::stoi(text.GetText()), number, kFillSeconds));
}

void RoundSummaryLevelProgress::SetFill(float fill) {
  xpBar->SetFillAmount(fill);
  setProfileSlider();
}

void RoundSummaryLevelProgress::setProfileSlider() {
  const float fill = xpBar->FillAmount();
  profilePicSlider->SetValue(fill);
  // The lower bound is included and the upper one is not: the picture shows at 0.08 and is hidden
  // at 0.93.
  ProfileSliderUIE->ChangeVisibility(fill >= kPictureFrom && fill < kPictureUntil);
}
