/*
 * Checks the rules of quests and missions as plain functions, with no game launched. The quest
 * half covers tiers, saved records, stored draws, clocks and countdown texts, and the mission half
 * covers settings, progress and the drawing of items. Much of the input is damaged on purpose,
 * because these readers must answer with a default or a refusal.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "backend/documents/network_data.h"
#include "meta/missions/mission_rules.h"
#include "meta/quests/quest_kinds.h"
#include "meta/quests/quest_rules.h"

namespace {

using Networking::NetworkRequestData;

// The first number of a tier is the highest level it serves, so level 10 gets tier 0 and level 11
// gets tier 1. A level above them all, such as 31, stays in the last tier.
TEST(QuestRules, TheTierIsTheFirstThatReachesTheLevel) {
  const std::vector<QuestRange> tiers = {{10, 5, 100}, {20, 8, 200}, {30, 12, 300}};
  for (const auto& [level, tier] :
       std::vector<std::pair<int, int>>{{1, 0}, {10, 0}, {11, 1}, {30, 2}, {31, 2}}) {
    EXPECT_EQ(TierForLevel(tiers, level), tier) << level;
  }
  // An empty list also gives 0, so the result is no valid index until the list is known to hold
  // something.
  EXPECT_EQ(TierForLevel({}, 5), 0);
  EXPECT_EQ(engine::Parse<QuestRange>("15:70:300").RequiredAmount, 70);
  EXPECT_THROW(engine::Parse<QuestRange>("15:70"), std::invalid_argument);
}

// A record needs its amount, a tier that exists and a fresh flag set to false, or its progress is
// dropped. The claimed flag is read apart from that: the fourth case has no amount and is not
// restored, yet still counts as claimed. With three tiers the valid range is 0 to 2, and a
// negative amount is raised to 0.
TEST(QuestRules, ASavedRecordRestoresOnlyWhenWholeAndNotFresh) {
  struct Case {
    const char* record;
    bool restore, claimed;
    int tier, amount;
  };
  const Case cases[] = {
      {R"({"currentAmount": 4, "curRange": 1, "claimed": true, "fresh": false})", true, true, 1, 4},
      {R"({"currentAmount": 4, "curRange": 1, "claimed": false, "fresh": true})", false, false, 0, 0},
      {R"({"currentAmount": 4, "curRange": 1})", false, false, 0, 0},
      {R"({"curRange": 1, "fresh": false, "claimed": true})", false, true, 0, 0},
      {R"({"currentAmount": 4, "fresh": false})", false, false, 0, 0},
      {R"({"currentAmount": 4, "curRange": 3, "fresh": false})", false, false, 0, 0},
      {R"({"currentAmount": 4, "curRange": -1, "fresh": false})", false, false, 0, 0},
      {R"({"currentAmount": "4", "curRange": 0, "fresh": false})", false, false, 0, 0},
      {R"({"currentAmount": -3, "curRange": 0, "fresh": false})", true, false, 0, 0},
  };
  for (const Case& c : cases) {
    const NetworkRequestData record(c.record);
    const SavedQuest saved = ReadSavedQuest(&record, 3);
    EXPECT_EQ(saved.restore, c.restore) << c.record;
    EXPECT_EQ(saved.claimed, c.claimed) << c.record;
    // The tier and the amount are compared only for a restored record, as the table's zeros mean
    // nothing otherwise.
    if (saved.restore) {
      EXPECT_EQ(saved.curRange, c.tier) << c.record;
      EXPECT_EQ(saved.currentAmount, c.amount) << c.record;
    }
  }
  EXPECT_FALSE(ReadSavedQuest(nullptr, 3).restore);
}

// Super and epic each get a fifth, rounded down, and common takes the rest. 9 gives 1, 1 and 7,
// while 4 is too few to split and stays common, so no power-up is lost to rounding.
TEST(QuestRules, PowerupRewardsAreSplitByAFifth) {
  for (const auto& [amount, common, super] :
       std::vector<std::tuple<int, int, int>>{{10, 6, 2}, {5, 3, 1}, {4, 4, 0}, {9, 7, 1}, {0, 0, 0}}) {
    const PowerupSplit split = SplitQuestPowerups(amount);
    EXPECT_EQ(split.common, common) << amount;
    EXPECT_EQ(split.super, super) << amount;
    EXPECT_EQ(split.epic, super) << amount;
  }
}

// The second argument is the number of quests to draw from, so 9 is the last valid index of 10. An
// unreadable entry is skipped, but an index out of range refuses the whole draw, and so does a
// text that leaves no entry.
TEST(QuestRules, AStoredDrawReadsBackOrIsRefused) {
  EXPECT_EQ(DrawText({3, 0, 9}), "3,0,9,");
  EXPECT_EQ(ReadDraw("3,0,9,", 10), (std::vector<int>{3, 0, 9}));
  EXPECT_EQ(ReadDraw("3,x,9,", 10), (std::vector<int>{3, 9}));
  EXPECT_FALSE(ReadDraw("3,0,10,", 10));
  EXPECT_FALSE(ReadDraw("-1,", 10));
  EXPECT_FALSE(ReadDraw("", 10));
  EXPECT_FALSE(ReadDraw(",,", 10));
}

TEST(QuestRules, TheDailyWindowWrapsInThirtyTwoBits) {
  constexpr std::int32_t kDay = 86'400;
  EXPECT_EQ(DailySecondsLeft(1000, 1000), kDay);
  // The result is not clamped: 20 seconds past the window read as -20.
  EXPECT_EQ(DailySecondsLeft(1000, 1000 + kDay + 20), -20);
  const std::int32_t nearTheTop = std::numeric_limits<std::int32_t>::max() - 100;
  // The sum is made in unsigned arithmetic because overflow of a signed integer is undefined. The
  // wrapped clock is negative, yet its distance from the start is still 3,600 seconds.
  const auto wrapped = static_cast<std::int32_t>(static_cast<std::uint32_t>(nearTheTop) + 3600U);
  EXPECT_EQ(DailySecondsLeft(nearTheTop, wrapped), kDay - 3600);
  // A day of the clock is a day of seconds, wherever the wrap falls.
  EXPECT_EQ(DailySecondsLeft(DailyClock(1'800'000'000, 3600), DailyClock(1'800'086'400, 3600)), 0);
}

TEST(QuestRules, LocalDatesReadBackInTheirFixedForm) {
  // In UTC this is one hour before 2031 begins, so the expected text has no zone offset in it.
  const std::int64_t moment = 1'924'988'400;  // 31/12/2030 23:00:00
  EXPECT_EQ(LocalDateText(moment), "31/12/2030 23:00:00");
  EXPECT_EQ(ReadLocalDate("31/12/2030 23:00:00"), moment);
  // The whole text must match: a day that does not exist, hour 24, missing leading zeros and a
  // trailing space are each refused.
  for (const char* bad : {"", "31.12.2030 23:00:00", "31/02/2030 10:00:00", "31/12/2030 24:00:00",
                          "1/1/2030 1:00:00", "31/12/2030 23:00:00 ", "aa/bb/cccc dd:ee:ff"}) {
    EXPECT_FALSE(ReadLocalDate(bad)) << bad;
  }
}

TEST(QuestRules, Countdowns) {
  EXPECT_EQ(QuestClockText(3 * 3600 + 5 * 60 + 9), "03:05:09");
  EXPECT_EQ(QuestClockText(24 * 3600), "24:00:00");
  EXPECT_EQ(QuestClockText(-5), "00:00:00");
  // Days are rounded up, so six days and one second read as 7 and 23 hours read as 1.
  EXPECT_EQ(WeeklyCountdownText(6 * 86'400 + 1), "7 days.");
  EXPECT_EQ(WeeklyCountdownText(23 * 3600), "1 days.");
  EXPECT_EQ(WeeklyCountdownText(0), "00:00:00");
  EXPECT_EQ(MissionCountdownText(20 * 3600 + 4 * 60, "Ends in : ", " days.").text, "Ends in : 20:04:00");
  EXPECT_TRUE(MissionCountdownText(20 * 3600, "", "").refreshes);
  // 25 hours are over a day, so the text changes from a clock to days rounded up, here 2, and no
  // longer asks to be refreshed.
  const MissionCountdown days = MissionCountdownText(86'400 + 3600, "Ends in : ", " days.");
  EXPECT_EQ(days.text, "Ends in : 2 days.");
  EXPECT_FALSE(days.refreshes);
}

TEST(QuestRules, TheKindsTellWhatCounts) {
  // Slots are numbered down columns of five, counted from zero, so column 3 holds slots 15 to 19.
  EXPECT_TRUE(SlotInColumn(15, 3));
  EXPECT_TRUE(SlotInColumn(19, 3));
  EXPECT_FALSE(SlotInColumn(20, 3));
  EXPECT_EQ(ColumnLetter(3), "G");
  EXPECT_EQ(ColumnLetter(5), "");
  EXPECT_EQ(BingoTypeOfCount(2), MultipleBingoQuest::BingoType::DoubleBingo);
  EXPECT_EQ(BingoTypeOfCount(3), MultipleBingoQuest::BingoType::TripleBingo);
  EXPECT_FALSE(BingoTypeOfCount(5));
  EXPECT_FALSE(BingoTypeOfCount(0));
}

// Damage costs as little as possible. The entry 5 is no object and is dropped, but an item without
// a name and a milestone without readable rewards keep their places, so the positions of the
// others do not shift.
TEST(MissionRules, DamagedSettingsReadAsEmptyAndAnUnreadableDateAsNone) {
  const NetworkRequestData damaged(R"({"missionName": 7, "missionEndDate": "2030-12-31",
      "missionItems": [{"name": "Acorn", "count": -4}, {"count": 3}, 5],
      "missionMileStones": [{"rewards": [{"name": "Coins"}]}, {"rewards": "x"}]})");
  const MissionSettings settings = ReadMissionSettings(damaged);
  EXPECT_EQ(settings.missionName, "");
  EXPECT_FALSE(settings.endsAt);
  ASSERT_EQ(settings.items.size(), 2U);
  EXPECT_EQ(settings.items[0].RequiredAmount, 0);
  EXPECT_EQ(settings.items[1].MissionItemName, "");
  ASSERT_EQ(settings.mileStones.size(), 2U);
  EXPECT_EQ(settings.mileStones[0].at(0).rewardAmount, 0);
  EXPECT_TRUE(settings.mileStones[1].empty());
  EXPECT_EQ(ReadMissionSettings(NetworkRequestData(R"({"missionEndDate": "31/12/2030 23:00:00"})")).endsAt,
            1'924'988'400);
}

TEST(MissionRules, ProgressWithoutItsClaimFlagCountsAsNone) {
  EXPECT_FALSE(ReadMissionProgress(NetworkRequestData(R"({"missionID": "a"})")));
  EXPECT_FALSE(ReadMissionProgress(NetworkRequestData(R"({"missionID": "a", "progress": "x"})")));
  EXPECT_FALSE(ReadMissionProgress(NetworkRequestData(R"({"progress": {"rewardClaimed": 1}})")));
  const auto progress = ReadMissionProgress(NetworkRequestData(
      R"({"missionID": "a", "progress": {"rewardClaimed": false, "itemsCollectedCount": [1, "x", 3]}})"));
  ASSERT_TRUE(progress);
  EXPECT_EQ(progress->missionID, "a");
  // The unreadable entry is dropped and not read as 0, so the 3 moves up to the second place.
  EXPECT_EQ(progress->collectedItemsCount, (std::vector<int>{1, 3}));
  EXPECT_TRUE(progress->collectedMileStones.empty());
}

TEST(MissionRules, UnfinishedItemsAreDrawnAndTheRestLeftInOrder) {
  std::vector<MissionItem> items(10, MissionItem{.RequiredAmount = 2});
  items[4].CurrentAmount = 2;
  engine::Random random(3);
  // The old content must be gone afterwards, which shows that the list is replaced and not added
  // to.
  std::vector<int> remaining = {99};
  const std::vector<int> drawn = UniqueRandomItems(items, 6, remaining, random);
  // Item 4 is finished, which leaves nine of ten: six are drawn and three remain.
  EXPECT_EQ(drawn.size(), 6U);
  EXPECT_EQ(remaining.size(), 3U);
  EXPECT_TRUE(std::ranges::is_sorted(remaining));
  std::vector<int> all = drawn;
  all.insert(all.end(), remaining.begin(), remaining.end());
  std::ranges::sort(all);
  EXPECT_EQ(all, (std::vector<int>{0, 1, 2, 3, 5, 6, 7, 8, 9}));

  const std::vector<MissionItem> four(4, MissionItem{.RequiredAmount = 1});
  EXPECT_EQ(UniqueRandomItems(four, 6, remaining, random).size(), 4U);
  EXPECT_TRUE(remaining.empty());
  // Asking for 0 also draws all four, so a count of zero does not mean an empty draw.
  EXPECT_EQ(UniqueRandomItems(four, 0, remaining, random).size(), 4U);
  EXPECT_TRUE(UniqueRandomItems({}, 6, remaining, random).empty());
}

// Progress stops at the required amount: 8 and 5 make 10, not 13. A negative step is ignored.
TEST(MissionRules, AnItemTakesWhatItLacksAndFinishes) {
  MissionItem item{.RequiredAmount = 10, .CurrentAmount = 8};
  item.IncreaseProgress(5);
  EXPECT_EQ(item.CurrentAmount, 10);
  EXPECT_TRUE(item.Finished);
  item.IncreaseProgress(5);
  EXPECT_EQ(item.CurrentAmount, 10);
  MissionItem other{.RequiredAmount = 10, .CurrentAmount = 1};
  other.IncreaseProgress(-3);
  EXPECT_EQ(other.CurrentAmount, 1);
}

// Each pair holds an item and its count, in the order of first appearance, so 2 comes before 0.
TEST(MissionRules, CollectedItemsAreCountedInTheOrderTheyCame) {
  EXPECT_EQ(CountCollected({2, 0, 2, 2}), (std::vector<std::pair<int, int>>{{2, 3}, {0, 1}}));
  EXPECT_TRUE(CountCollected({}).empty());
}

}  // namespace
