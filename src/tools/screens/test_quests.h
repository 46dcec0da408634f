#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tools {

/// What the quest test panel asks of the daily quests, by their position in the day's list.
class DailyQuestControls {
 public:
  virtual ~DailyQuestControls() = default;
  virtual int Count() const = 0;
  virtual int RequiredAmount(int position) const = 0;
  /// One step of progress.
  virtual void IncreaseProgress(int position) = 0;
  /// Clears the quest and sets it up again for the level, with no saved progress.
  virtual void Restart(int position, int playerLevel) = 0;
  virtual void InitializeQuests() = 0;
  virtual void StartNewQuestsCycle(bool forced) = 0;
  virtual void SaveAllQuestsData(bool fresh) = 0;
};

/// The quest test panel's buttons: finish, advance and reset the day's quests, and age the daily cycle.
class QuestTester {
 public:
  QuestTester(DailyQuestControls& quests, std::string clockKey)
      : quests(quests), clockKey(std::move(clockKey)) {}

  /// Finishes the quest at `count`, then points `count` at the second quest: the first press finishes quest
  /// 0, later ones quest 1.
  void FinishFirstOuest();
  void FinishAll();
  /// One step for the quest at `count`.
  void AddProgress();
  void Reset(int playerLevel);
  void StartDay() { quests.StartNewQuestsCycle(false); }
  void SaveGame() { quests.SaveAllQuestsData(false); }
  /// The cycle looks an hour older.
  void PassHour();
  /// The cycle looks a day less a minute older, so that it ends a minute later.
  void PassSecondsBefore();

  int count = 0;

 private:
  void Finish(int position);
  void AgeClock(int seconds) const;

  DailyQuestControls& quests;
  std::string clockKey;
};

}  // namespace tools

/// The quest test panel on the testers' overlay.
class TestQuests final : public engine::Component {
 public:
  void FinishFirstOuest();
  void FinishAll();
  void AddProgress();
  void Reset();
  void StartDay();
  void SaveGame();
  void PassHour();
  void PassSecondsBefore();

 private:
  tools::QuestTester& Tester();

  /// The local key of the daily quests' clock.
  Setting<std::string> firstPlayTime{this, "firstPlayTime", "QUESTTIME"};
  std::unique_ptr<tools::DailyQuestControls> questsManager;
  std::unique_ptr<tools::QuestTester> tester;
};
