#include "player/wallet/currency_counter.h"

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

void CurrencyCounter::Show(int amount) {
  shown = amount;
  label->SetNumber(amount);
}

void CurrencyCounter::FlyIn(int value, Ref<Node> start, float startAfter, std::function<int()> balance) {
  flying = Run(Fly(value, start, startAfter, std::move(balance)));
}

engine::Sequence CurrencyCounter::Fly(int value, Ref<Node> start, float startAfter,
                                      std::function<int()> balance) {
  co_await Wait(startAfter);
  const int icons = value > 0 ? kIcons : 1;
  for (int i = 0; i < icons; ++i) {
    pool[i]->GoTo(start ? start : Ref(GetNode()), icon->GetNode().Position(), float(i) * kDelayBetweenIcons,
                  kFlightSeconds);
  }
  co_await Wait(kCountAfter);

  EffectsManager::Instance->PlayMagicalStarsEffect(&icon->GetNode());
  icon->Play("bump");
  const double from = shown;
  const double to = balance();
  co_await engine::Animate(kCountSeconds,
                           [&](float t) { Show(static_cast<int>(std::lerp(from, to, double(t)))); });
  Show(balance());
}
