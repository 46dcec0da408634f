#pragma once

#include "engine/scene/component.h"
#include "meta/quests/quest.h"

/// Keeps the daily cycle of quests. The game has no quests, so a new cycle changes nothing else.
class QuestsManager final : public engine::Component {
 public:
  static inline Ref<QuestsManager> Instance;

  double RemainTimeSeconds() const;
  /// Starts a new cycle when the last one has run out.
  void CheckTimer();
  /// Asks the backend for both lists.
  void FetchQuests();

  std::vector<Quest> quests, weeklyQuests;

 private:
  void Awake() override { Instance = this; }

  double cycleStart = 0;
};
