/*
 * Shows the time left for the quests, refreshed each second, and calls on QuestsManager when it
 * runs out.
 */
#include "bingo/lobby/quests_button.h"

#include "engine/loading/registration.h"
#include "engine/ui/text.h"
#include "meta/daily/countdown_text.h"
#include "meta/quests/quests_manager.h"

namespace {

const engine::Registration<QuestsButton> kRegistration("QuestsButton");

}  // namespace

void QuestsButton::RestartCountdown() {
  countdown = InvokeRepeating(0, 1, [this] { Tick(); });
}

void QuestsButton::Tick() {
  const double secondsLeft = QuestsManager::Instance->RemainTimeSeconds();
  questTimerTXT->SetText(HoursMinutesSeconds(secondsLeft));
  // Repeats on each tick until the manager reports time left again.
  if (secondsLeft <= 0) QuestsManager::Instance->CheckTimer();
}
