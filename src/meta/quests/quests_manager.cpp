#include "meta/quests/quests_manager.h"

#include "backend/network_manager.h"
#include "engine/loading/registration.h"
#include "engine/system/time.h"
#include "engine/system/time_units.h"
#include "shell/foundations/debugger.h"

namespace {

const engine::Registration<QuestsManager> kRegistration("QuestsManager");

constexpr double kCycleSeconds = engine::kDay;

}  // namespace

double QuestsManager::RemainTimeSeconds() const {
  return cycleStart + kCycleSeconds - engine::Time::UnixSeconds();
}

void QuestsManager::CheckTimer() {
  if (RemainTimeSeconds() <= 0) cycleStart = engine::Time::UnixSeconds();
}

void QuestsManager::FetchQuests() {
  const auto onAnswer = [this](const Networking::INetworkResponse& answer) {
    if (answer.HasErrors) return Quorin::Debugger::Error("Failed to fetch quest. " + answer.ErrorMessage());
    quests = ReadQuests(answer.ScriptData->Children("dailyQuest"));
    weeklyQuests = ReadQuests(answer.ScriptData->Children("weeklyQuest"));
  };
  Networking::NetworkManager::Instance->GetQuests("dailyQuest", {this, onAnswer});
}
