/*
 * Lets testers push the day's quests along and make the daily cycle look older. Each button goes
 * through a tester object built on first use, which handles quests by position through an
 * interface; the adapter behind it forwards to the quests manager and does nothing where the
 * manager or the needed feature is absent. The cycle is aged by moving a stored time back in the
 * local preferences, not by touching the device's clock.
 */
#include "tools/screens/test_quests.h"

#include "engine/loading/registration.h"
#include "engine/system/prefs.h"
#include "meta/quests/quests_manager.h"
#include "player/player_manager.h"

namespace tools {
namespace {

constexpr int kHour = 3600;
constexpr int kDayLessAMinute = 86340;

}  // namespace

void QuestTester::Finish(int position) {
  // The required amount is read once, so the number of steps stays fixed while the progress
  // changes. Progress already made is not subtracted: a quest at 2 of 5 still gets five steps.
  for (int step = 0, steps = quests.RequiredAmount(position); step < steps; ++step)
    quests.IncreaseProgress(position);
}

void QuestTester::FinishFirstOuest() {
  if (count < 0 || count >= quests.Count()) return;
  // The position is kept before `count` moves to 1. With a single quest, `count` then lies past
  // the end, and this and AddProgress do nothing until a reset.
  const int position = count;
  count = 1;
  Finish(position);
}

void QuestTester::FinishAll() {
  for (int position = 0; position < quests.Count(); ++position) Finish(position);
}

void QuestTester::AddProgress() {
  if (count >= 0 && count < quests.Count()) quests.IncreaseProgress(count);
}

void QuestTester::Reset(int playerLevel) {
  // Quests are restarted one by one before the manager initializes the whole list.
  for (int position = 0; position < quests.Count(); ++position) quests.Restart(position, playerLevel);
  quests.InitializeQuests();
  count = 0;
}

// Moving the stored time back makes more time seem to have passed: a value of 10000 becomes 6400
// after PassHour. Repeated presses add up.
void QuestTester::AgeClock(int seconds) const {
  engine::Prefs::SetInt(clockKey, engine::Prefs::GetInt(clockKey) - seconds);
}

void QuestTester::PassHour() { AgeClock(kHour); }

void QuestTester::PassSecondsBefore() { AgeClock(kDayLessAMinute); }

}  // namespace tools

namespace {

const engine::Registration<TestQuests> kRegistration("TestQuests",
                                                     {{"FinishFirstOuest", &TestQuests::FinishFirstOuest},
                                                      {"FinishAll", &TestQuests::FinishAll},
                                                      {"AddProgress", &TestQuests::AddProgress},
                                                      {"Reset", &TestQuests::Reset},
                                                      {"StartDay", &TestQuests::StartDay},
                                                      {"SaveGame", &TestQuests::SaveGame},
                                                      {"PassHour", &TestQuests::PassHour},
                                                      {"PassSecondsBefore", &TestQuests::PassSecondsBefore}});

/// The quests manager's daily quests, as far as the manager offers them: one that keeps no daily list gives
/// none.
template <class Manager>
class ManagerQuests final : public tools::DailyQuestControls {
 public:
  int Count() const override {
    // The manager's type is checked at compile time, so one without a daily list still builds and
    // counts 0.
    if constexpr (requires(Manager& manager) { manager.DailyQuests().size(); }) {
      if (Manager::Instance) return static_cast<int>(Manager::Instance->DailyQuests().size());
    }
    return 0;
  }
  int RequiredAmount(int position) const override {
    if constexpr (requires(Manager& manager) { manager.DailyQuests()[0]->RequiredAmount; }) {
      // Count is 0 without a manager instance, so this bound also covers the instance used below;
      // positions must not be negative.
      if (position < Count())
        return Manager::Instance->DailyQuests()[static_cast<size_t>(position)]->RequiredAmount;
    }
    return 0;
  }
  void IncreaseProgress(int position) override {
    if constexpr (requires(Manager& manager) { manager.DailyQuests()[0]->IncreasePorgress(); }) {
      if (position < Count())
        Manager::Instance->DailyQuests()[static_cast<size_t>(position)]->IncreasePorgress();
    }
  }
  void Restart(int position, int playerLevel) override {
    if constexpr (requires(Manager& manager) {
                    manager.DailyQuests()[0]->ClearData();
                    manager.DailyQuests()[0]->Initialize(0, *manager.DailyQuests()[0]->GetQuestSlot(),
                                                         nullptr);
                  }) {
      if (position >= Count()) return;
      auto& quest = *Manager::Instance->DailyQuests()[static_cast<size_t>(position)];
      quest.ClearData();
      // A quest without a slot stays cleared and is not set up again.
      if (const auto slot = quest.GetQuestSlot()) quest.Initialize(playerLevel, *slot, nullptr);
    }
  }
  void InitializeQuests() override {
    if constexpr (requires(Manager& manager) { manager.InitializeQuests(nullptr); }) {
      if (Manager::Instance) Manager::Instance->InitializeQuests(nullptr);
    }
  }
  void StartNewQuestsCycle(bool forced) override {
    if constexpr (requires(Manager& manager) { manager.StartNewQuestsCycle(false); }) {
      if (Manager::Instance) Manager::Instance->StartNewQuestsCycle(forced);
    }
  }
  void SaveAllQuestsData(bool fresh) override {
    if constexpr (requires(Manager& manager) { manager.SaveAllQuestsData(false); }) {
      if (Manager::Instance) Manager::Instance->SaveAllQuestsData(fresh);
    }
  }
};

}  // namespace

tools::QuestTester& TestQuests::Tester() {
  if (!tester) {
    questsManager = std::make_unique<ManagerQuests<QuestsManager>>();
    // The tester holds a reference to the adapter, so the adapter is made first and must live as
    // long. The clock's key is copied here, and later changes to the setting go unnoticed.
    tester = std::make_unique<tools::QuestTester>(*questsManager, *firstPlayTime);
  }
  return *tester;
}

void TestQuests::FinishFirstOuest() { Tester().FinishFirstOuest(); }
void TestQuests::FinishAll() { Tester().FinishAll(); }
void TestQuests::AddProgress() { Tester().AddProgress(); }
void TestQuests::Reset() { Tester().Reset(PlayerManager::Instance ? PlayerManager::Instance->Level() : 1); }
void TestQuests::StartDay() { Tester().StartDay(); }
void TestQuests::SaveGame() { Tester().SaveGame(); }
void TestQuests::PassHour() { Tester().PassHour(); }
void TestQuests::PassSecondsBefore() { Tester().PassSecondsBefore(); }
