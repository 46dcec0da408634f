/*
 * Shows a level and its experience, either at once or with a bar that fills from where it stands.
 * The three-argument SetData stops a running fill, so an old animation cannot overwrite newer
 * values.
 */
#include "bingo/summary/level_progress_slot.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/loading/registration.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/player_manager.h"

namespace {

const engine::Registration<LevelProgressSlot> kRegistration("LevelProgressSlot");

constexpr float kFillSeconds = 0.5F;

}  // namespace

void LevelProgressSlot::SetData(int level, int xp, int levelMaxXP, bool immediate) {
  if (immediate) {
    SetData(level, xp, levelMaxXP);
    ShowExperience(xp, levelMaxXP);
  } else {
    // The level passed in is not used here; the badge changes only when the bar fills up.
    filling = Run(Fill(xp, levelMaxXP));
  }
}

void LevelProgressSlot::SetData(int level, int xp, int levelMaxXP) {
  filling.Stop();
  levelTXT->SetNumber(level);
  xpBar->SetFillAmount(FilledShare(xp, levelMaxXP));
}

engine::Sequence LevelProgressSlot::Fill(int xp, int levelMaxXP) {
  const float start = xpBar->FillAmount();
  // Experience beyond the maximum still ends at a full bar: 250 of 200 gives 1.25, capped to 1.
  const float target = std::min(FilledShare(xp, levelMaxXP), 1.0F);
  if (target < 1) ShowExperience(xp, levelMaxXP);
  co_await engine::Animate(kFillSeconds, [&](float t) { xpBar->SetFillAmount(std::lerp(start, target, t)); });
  if (target < 1) co_return;

  // After a full bar the level and maximum come from the player, and the bar starts again at 0.
  SetData(PlayerManager::Instance->Level(), 0, PlayerManager::Instance->LevelMaxXP(), true);
}

void LevelProgressSlot::ShowExperience(int xp, int levelMaxXP) {
  xpProgressTXT->SetText(fmt::format("{}/{}", xp, levelMaxXP));
}
