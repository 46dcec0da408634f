/*
 * Shows a balance while holding back credits whose icons have not landed. Hold raises the held
 * amount, FlyIn notes how much of it the flight carries, and Land releases that part. The label
 * then counts up to a freshly read balance.
 */
#include "player/wallet/currency_counter.h"

#include <algorithm>
#include <cmath>

#include "engine/effects/part_animator.h"
#include "engine/loading/registration.h"
#include "engine/ui/text.h"
#include "shell/motion/effects_manager.h"
#include "shell/motion/point_to_point_motion.h"

namespace {

const engine::Registration<CurrencyCounter> kRegistration("CurrencyCounter");

constexpr int kIcons = 5;
constexpr float kDelayBetweenIcons = 0.2F;
constexpr float kFlightSeconds = 0.5F;
constexpr float kCountAfter = 0.75F;
constexpr float kCountSeconds = 0.7F;

}  // namespace

CurrencyCounter::CurrencyCounter() : label(this, "label"), icon(this, "icon"), pool(this, "pool") {}

void CurrencyCounter::Show(int balance) { Display(std::max(balance - held, 0)); }

void CurrencyCounter::Display(int number) {
  shown = number;
  label->SetNumber(number);
}

void CurrencyCounter::Hold(int value) { held += std::max(value, 0); }

void CurrencyCounter::FlyIn(int value, Ref<Node> start, float startAfter, std::function<int()> balance) {
  carried += std::max(value, 0);
  this->balance = std::move(balance);
  // A hidden counter cannot animate, so the value lands at once and OnEnable refreshes the label
  // later.
  if (!GetNode().ActiveInHierarchy()) {
    Land();
    return;
  }
  flying = Run(Fly(value, start, startAfter));
}

// Releases no more than is held: with 30 held and 25 carried, 5 stay held; with nothing held,
// nothing changes.
void CurrencyCounter::Land() { held -= std::min(std::exchange(carried, 0), held); }

void CurrencyCounter::OnEnable() {
  // `balance` is empty until the first FlyIn, and calling an empty std::function throws.
  if (balance) Show(balance());
}

void CurrencyCounter::OnDisable() {
  flying.Stop();
  Land();
}

engine::Sequence CurrencyCounter::Fly(int value, Ref<Node> start, float startAfter) {
  co_await Wait(startAfter);
  const int icons = value > 0 ? kIcons : 1;
  // Uses up to five entries of the pool, so the scene must supply that many.
  for (int i = 0; i < icons; ++i) {
    pool[i]->GoTo(start ? start : Ref(GetNode()), icon->GetNode().Position(), float(i) * kDelayBetweenIcons,
                  kFlightSeconds);
  }
  co_await Wait(kCountAfter);

  EffectsManager::Instance->PlayMagicalStarsEffect(&icon->GetNode());
  icon->Play("bump");
  Land();
  // Doubles, because a float cannot represent every integer above 16777216.
  const double from = shown;
  const double to = std::max(balance() - held, 0);
  co_await engine::Animate(kCountSeconds,
                           [&](float t) { Display(static_cast<int>(std::lerp(from, to, double(t)))); });
  // Read again, as the balance may have moved during the count.
  Show(balance());
}
