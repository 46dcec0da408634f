/*
 * Keeps the number on display and moves it to a new one, either at once or by a short count after
 * a delay.
 */
#include "bingo/loot/reward_slot.h"

#include <cmath>

#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/ui/text.h"

namespace {

const engine::Registration<RewardSlot> kRegistration("RewardSlot");

constexpr float kCountSeconds = 0.5F;

}  // namespace

RewardSlot::RewardSlot() : numberTXT(this, "numberTXT"), myUIE(this, "myUIE") {}

void RewardSlot::SetNumber(int newNumber, bool immediate, float startAfter) {
  // Visibility follows the new number right away, even when the count itself starts later.
  if (myUIE) myUIE->ChangeVisibility(newNumber > 0, immediate);
  if (immediate || !IsActive()) {
    // Both must stop, or an older update would overwrite the number set here.
    delayedStart.Stop();
    countUp.Stop();
    return Show(newNumber);
  }
  // It starts from what is shown by then, or an earlier count that has run meanwhile would jump back.
  delayedStart = Invoke(startAfter, [this, newNumber] {
    if (!IsActive()) return Show(newNumber);
    countUp = Run(engine::Animate(kCountSeconds, [this, from = number, newNumber](float t) {
      // Rounding up shows whole steps: from 0 to 10, a quarter of the way gives 2.5 and shows 3.
      // At the end it is exactly the new number.
      Show(static_cast<int>(std::ceil(engine::Lerp<double>(from, newNumber, t))));
    }));
  });
}

void RewardSlot::Show(int value) {
  if (std::exchange(number, value) != value) numberTXT->SetNumber(value);
}
