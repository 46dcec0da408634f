#include "meta/quests/quests_manager.h"

#include "engine/loading/registration.h"
#include "engine/system/time.h"

namespace {

const engine::Registration<QuestsManager> kRegistration("QuestsManager");

constexpr double kCycleSeconds = 24 * 60 * 60;

}  // namespace

double QuestsManager::RemainTimeSeconds() const {
  return cycleStart + kCycleSeconds - engine::Time::UnixSeconds();
}

void QuestsManager::CheckTimer() {
  if (RemainTimeSeconds() <= 0) cycleStart = engine::Time::UnixSeconds();
}
