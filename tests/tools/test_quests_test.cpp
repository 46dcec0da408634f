/*
 * Checks the quest test panel's logic against a fake set of quests, and its clock shortcuts
 * against the stored prefs. QuestTester acts through the DailyQuestControls interface, so
 * FakeQuests can record the calls as plain numbers. Its position moves from the first quest to the
 * second and stays there until Reset.
 */
#include <gtest/gtest.h>

#include "engine/system/prefs.h"
#include "support/game_test.h"
#include "tools/screens/test_quests.h"

namespace {

/// Two quests, of 3 and 5 steps, that keep what is done to them.
struct FakeQuests final : tools::DailyQuestControls {
  // The count comes from progress, so required must have the same length. The at() calls throw on
  // a bad position, which makes a tester that steps outside the quests fail its test.
  int Count() const override { return static_cast<int>(progress.size()); }
  int RequiredAmount(int position) const override { return required.at(static_cast<size_t>(position)); }
  void IncreaseProgress(int position) override { ++progress.at(static_cast<size_t>(position)); }
  void Restart(int position, int playerLevel) override {
    progress.at(static_cast<size_t>(position)) = 0;
    restartedAtLevel = playerLevel;
  }
  void InitializeQuests() override { ++initialized; }
  // A forced call adds 10 and a plain one adds 1, so one total shows both how often and in which
  // way it was called.
  void StartNewQuestsCycle(bool forced) override { cycles += forced ? 10 : 1; }
  void SaveAllQuestsData(bool fresh) override { saves += fresh ? 10 : 1; }

  std::vector<int> required{3, 5}, progress{0, 0};
  int restartedAtLevel = 0, initialized = 0, cycles = 0, saves = 0;
};

TEST(QuestTestPanel, FinishesTheFirstQuestThenKeepsToTheSecond) {
  FakeQuests quests;
  tools::QuestTester tester(quests, "QUESTTIME");
  tester.FinishFirstOuest();
  EXPECT_EQ(quests.progress, (std::vector<int>{3, 0}));
  tester.FinishFirstOuest();
  tester.FinishFirstOuest();
  // Finishing adds the full required amount, not the remainder: two more calls give the second
  // quest 5 + 5 = 10.
  EXPECT_EQ(quests.progress, (std::vector<int>{3, 10}));
  tester.AddProgress();
  EXPECT_EQ(quests.progress[1], 11);
  tester.FinishAll();
  // FinishAll adds the full amounts again: 3 + 3 = 6 and 11 + 5 = 16.
  EXPECT_EQ(quests.progress, (std::vector<int>{6, 16}));
  tester.Reset(7);
  EXPECT_EQ(quests.progress, (std::vector<int>{0, 0}));
  EXPECT_EQ(quests.restartedAtLevel, 7);
  EXPECT_EQ(quests.initialized, 1);
  EXPECT_EQ(tester.count, 0);
  tester.StartDay();
  tester.SaveGame();
  EXPECT_EQ(quests.cycles, 1);
  EXPECT_EQ(quests.saves, 1);
}

TEST(QuestTestPanel, DoesNothingWithoutAQuestAtItsPosition) {
  FakeQuests quests;
  quests.required = {4};
  quests.progress = {0};
  tools::QuestTester tester(quests, "QUESTTIME");
  tester.FinishFirstOuest();
  // The position is now past the only quest, so this call and AddProgress must leave its progress
  // at 4.
  tester.FinishFirstOuest();
  tester.AddProgress();
  EXPECT_EQ(quests.progress, (std::vector<int>{4}));
  FakeQuests none;
  none.required.clear();
  none.progress.clear();
  tools::QuestTester empty(none, "QUESTTIME");
  empty.FinishFirstOuest();
  empty.AddProgress();
  EXPECT_EQ(empty.count, 0);
}

class QuestClock : public GameTest {};

TEST_F(QuestClock, AgesTheDailyCycleByAnHourOrADayLessAMinute) {
  LoadScene("");
  FakeQuests quests;
  tools::QuestTester tester(quests, "QUESTTIME");
  engine::Prefs::SetInt("QUESTTIME", 1'000'000);
  // Time passes by moving the stored moment back: 1,000,000 becomes 996,400, then 910,060 after
  // another 86,400 - 60 seconds.
  tester.PassHour();
  EXPECT_EQ(engine::Prefs::GetInt("QUESTTIME"), 1'000'000 - 3600);
  tester.PassSecondsBefore();
  EXPECT_EQ(engine::Prefs::GetInt("QUESTTIME"), 1'000'000 - 3600 - 86340);
}

}  // namespace
