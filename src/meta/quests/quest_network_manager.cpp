/*
 * Collects quest states by id and sends them to the backend in batches. Add overwrites a quest's
 * queued entry, Tick counts down while the queue holds something, and Send splits the queue into a
 * daily and a weekly request, then empties it.
 */
#include "meta/quests/quest_network_manager.h"

#include "backend/network_manager.h"
#include "shell/foundations/debugger.h"

void QuestNetworkManager::Add(const Quest& quest, bool fresh) {
  const auto [entry, added] = _quests.try_emplace(*quest.QuestID);
  QuestData& data = entry->second;
  // Id and type are written once per queued entry; the fields below take the newest values at each
  // call.
  if (added) {
    data.id = *quest.QuestID;
    data.type = *quest.QuestType;
  }
  data.claimed = quest.IsClaimed();
  data.curRange = quest.GetCurRange();
  data.fresh = fresh;
  data.currentAmount = quest.CurrentAmount;
}

void QuestNetworkManager::Tick(float deltaSeconds) {
  if (_quests.empty()) return;
  // Further calls to Add don't restart the countdown, so steady progress can't postpone a save.
  _interval -= deltaSeconds;
  if (_interval > 0) return;
  _interval = INTERVAL;
  Send();
}

void QuestNetworkManager::Send() {
  Networking::NetworkRequestData daily, weekly;
  for (const auto& [id, quest] : _quests) {
    (quest.type == Quest::QuestTypes::daily ? daily : weekly)
        .AddObject(id,
                   GetNetworkRequestData(quest.currentAmount, quest.curRange, quest.claimed, quest.fresh));
  }
  // Both requests share this handler, which only logs; the queue is cleared below without waiting
  // for either answer.
  const auto logged = [](const Networking::INetworkResponse& answer) {
    if (answer.HasErrors)
      return Quorin::Debugger::Error("Failed to save all quests. " + answer.ErrorMessage());
    Quorin::Debugger::Success("Successfuly saved all quests.");
  };
  Networking::NetworkManager& network = *Networking::NetworkManager::Instance;
  network.SaveAllDailyQuests(daily, {this, logged});
  network.SaveAllWeeklyQuests(weekly, {this, logged});
  _quests.clear();
}

void QuestNetworkManager::Drop(Quest::QuestTypes type) {
  std::erase_if(_quests, [type](const auto& entry) { return entry.second.type == type; });
}

Networking::NetworkRequestData QuestNetworkManager::GetNetworkRequestData(int currentAmount, int curRange,
                                                                          bool claimed, bool fresh) {
  Networking::NetworkRequestData record;
  record.AddNumber("currentAmount", currentAmount)
      .AddNumber("curRange", curRange)
      .AddBoolean("claimed", claimed)
      .AddBoolean("fresh", fresh);
  return record;
}
