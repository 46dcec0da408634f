/*
 * Shows one number that is either set at once or counted up to. The end value is remembered when a
 * count starts, so a further amount builds on it even while the text is still running.
 */
#include "bingo/summary/summary_total.h"

#include "engine/loading/registration.h"
#include "engine/ui/text.h"
#include "shell/motion/animation_storage.h"

namespace {

const engine::Registration<SummaryTotal> kRegistration("SummaryTotal");

constexpr float kCountDelay = 0.5F;
constexpr float kCountSeconds = 0.5F;

}  // namespace

void SummaryTotal::Set(int number) {
  // A count still running would otherwise write over the new number.
  StopAllSequences();
  total = number;
  text->SetNumber(number);
  ResetTextVisuals();
}

void SummaryTotal::ResetTextVisuals() {
  if (!text) return;
  text->SetColor(totalRewardTextNormalColor);
  text->GetNode().SetScale(1);
}

void SummaryTotal::Count(int from, int to) {
  total = to;
  Run(AnimationStorage::IncreaseTextNumbers(kCountDelay, text, totalRewardTextNormalColor, from, to,
                                            kCountSeconds));
}

void SummaryTotal::Add(int amount) {
  if (amount > 0) Count(total, total + amount);
}
