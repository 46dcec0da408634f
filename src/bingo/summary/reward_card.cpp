/*
 * Shows one reward amount with its translated unit, and swells the card to 1.2 times its size over
 * half a second while it is highlighted, then shrinks it back.
 */
#include "bingo/summary/reward_card.h"

#include "engine/effects/tween.h"
#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/ui/text.h"
#include "shell/localization/localization_manager.h"

namespace {

const engine::Registration<RewardCard> kRegistration("RewardCard");

constexpr float kHighlightScale = 1.2F;
constexpr float kScalingSeconds = 0.5F;

}  // namespace

void RewardCard::SetData(int reward, const std::string& rewardPostfix) {
  rewardText->SetText(std::to_string(reward) + Translate(rewardPostfix));
}

void RewardCard::Highlight() {
  highlightUIE->Show();
  scaling = engine::Tween::Scale(cardUIE->GetNode(), kHighlightScale, kScalingSeconds);
}

void RewardCard::Dehighlight(bool immediate) {
  highlightUIE->Hide();
  if (immediate) {
    // A swell still running would go on changing the scale after the next line has put it back to
    // 1.
    scaling.Stop();
    cardUIE->GetNode().SetScale(1);
  } else {
    scaling = engine::Tween::Scale(cardUIE->GetNode(), 1, kScalingSeconds);
  }
}
