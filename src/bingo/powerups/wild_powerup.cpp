/*
 * Shows the wild indicator while its fill drains, and hides it when the drain ends or
 * OnWildComplete is raised. Both endings go through Complete. The observers connect flags to this:
 * a wild flag raises the start event, and a daub flag is only logged.
 */
#include "bingo/powerups/wild_powerup.h"

#include <fmt/core.h>

#include "engine/loading/registration.h"
#include "engine/system/log.h"
#include "engine/ui/image.h"

namespace {

const engine::Registration<WildPowerupManager> kRegistration("WildPowerupManager");

constexpr float kDrainSeconds = 5;

}  // namespace

WildPowerupManager::WildPowerupManager() = default;

void WildPowerupManager::Start() {
  OnWildActive.Subscribe(this, &WildPowerupManager::Active);
  OnWildComplete.Subscribe(this, &WildPowerupManager::Complete);
}

void WildPowerupManager::Active() {
  wildObj->SetActive(true);
  draining = Run(Drain());
}

engine::Sequence WildPowerupManager::Drain() {
  // The fill shrinks in proportion to where it started, so a full bar stands at 0.5 halfway
  // through.
  co_await engine::Animate(kDrainSeconds, [this, from = progress->FillAmount()](float t) {
    progress->SetFillAmount(from * (1 - t));
  });
  Complete();
}

void WildPowerupManager::Complete() {
  draining.Stop();
  wildObj->SetActive(false);
  // Refilled while hidden, because the next Drain starts from the current fill.
  progress->SetFillAmount(1);
}

WildObserver::WildObserver(WildPowerupSubject& subject) {
  subject.observers.Subscribe(this, [](bool wild) {
    // Writing false does not end the indicator.
    if (wild) WildPowerupManager::OnWildActive.Raise();
  });
}

DaubObserver::DaubObserver(DaubSubject& subject) {
  subject.observers.Subscribe(this,
                              [](bool daubed) { engine::Log::Info(fmt::format("Daub made! : {}", daubed)); });
}
