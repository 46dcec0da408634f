/*
 * Checks small shared helpers by their results: number and letter names, list parsing, random
 * draws, typed loading from files, timed sequences and cached waits. The helper cases call static
 * functions directly. The file and sequence cases load a scene first, and time in the sequences
 * moves on as the test steps or waits. Both random cases share one generator, so adding a draw
 * changes the ones after it.
 */
#include <algorithm>
#include <numeric>

#include "engine/system/files.h"
#include "engine/ui/text.h"
#include "shell/foundations/compact_couroutines.h"
#include "shell/foundations/file_system.h"
#include "shell/foundations/string_extensions.h"
#include "shell/foundations/yielders.h"
#include "shell/foundations/z_helper.h"
#include "support/game_test.h"

namespace {

TEST(ZHelper, NamesPlaces) {
  // The last two digits are looked at before the last one: 111 ends in 11 and gives 111th, while
  // 101 gives 101st. A negative number comes back without a suffix.
  const std::pair<int, const char*> cases[] = {{1, "1st"},     {2, "2nd"},     {3, "3rd"},   {4, "4th"},
                                               {11, "11th"},   {13, "13th"},   {22, "22nd"}, {101, "101st"},
                                               {111, "111th"}, {212, "212th"}, {0, "0th"},   {-1, "-1"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(ZHelper::NumberToPosition(number), text);
  // Index 4 still has a letter; -1 and 5 give a dash instead of failing.
  EXPECT_EQ(ZHelper::GetLetterName(-1) + ZHelper::GetLetterName(4) + ZHelper::GetLetterName(5), "-O-");
  EXPECT_EQ(StringExtensions::FirstCharToLowerCase("DoubleDaub") + StringExtensions::FirstCharToUpperCase(""),
            "doubleDaub");
}

TEST(ZHelper, DrawsWithoutRepeatAndByWeight) {
  // A fixed seed keeps the order and the counts below the same from run to run.
  engine::Random random(7);
  std::vector<int> all(75);
  std::iota(all.begin(), all.end(), 1);
  // The upper bound is exclusive, so 1 to 76 covers the 75 numbers of the full list, and a count
  // of 0 draws the whole range.
  const std::vector<int> drawn = ZHelper::RandomizeWithoutRepeat(1, 76, 0, random);
  EXPECT_NE(drawn, all);
  EXPECT_TRUE(std::ranges::is_permutation(drawn, all));
  // Four different values cannot come from 0, 1 and 2, so the call throws rather than repeat one.
  EXPECT_THROW(ZHelper::RandomizeWithoutRepeat(0, 3, 4, random), std::out_of_range);

  // Without a positive weight there is nothing to choose, which is told by -1 and not by an
  // exception.
  EXPECT_EQ(ZHelper::GetRandomWeightedIndex({0, 0}, random), -1);
  std::vector<int> counts(4);
  // Negative and zero weights are never drawn. The rest add up to 4, so index 1 should come up
  // 4000 * 3 / 4 = 3000 times. A result of -1 would make at() throw.
  for (int draw = 0; draw < 4000; ++draw) ++counts.at(ZHelper::GetRandomWeightedIndex({-5, 3, 0, 1}, random));
  EXPECT_EQ(counts[0] + counts[2], 0);
  EXPECT_NEAR(counts[1], 3000, 100);
}

TEST(ZHelper, ReadsListsLenientlyOnlyAtTheEnd) {
  // A separator at the very end adds no element, while a bad element further in throws.
  EXPECT_EQ(ZHelper::ConvertIntListToString(ZHelper::ConverStringToIntList("3,0,12,", ","), ","), "3,0,12");
  EXPECT_TRUE(ZHelper::ConverStringToIntList("", ",").empty());
  EXPECT_THROW(ZHelper::ConverStringToIntList("3,x,1", ","), std::invalid_argument);
}

using FileSystem = GameTest;

TEST_F(FileSystem, TellsMissingFilesFromUnreadableRecords) {
  using Files = Quorin::IO::FileSystem;
  LoadScene("");
  const std::string path = engine::Files::Data("saves/list.json");
  EXPECT_FALSE(Files::Exists("file://" + path));
  // A missing file throws, whereas a file that exists but does not hold the requested type gives
  // nullopt below.
  EXPECT_THROW(Files::Load<int>(path), std::runtime_error);
  Files::Save(path, std::vector{1, 2});
  EXPECT_TRUE(Files::Exists("file://" + path));
  EXPECT_EQ(Files::Load<std::vector<int>>(path), (std::vector{1, 2}));
  EXPECT_EQ(Files::Load<int>(path), std::nullopt);
  // The names come from the list in levels.txt, not from the folder's contents, and the empty name
  // between two bars is kept.
  engine::Files::Write(engine::Files::Data("levels.txt"), "a||b");
  EXPECT_EQ(Files::GetFileNames(engine::Files::Data()), (std::vector<std::string>{"a", "", "b"}));
}

using Sequences = GameTest;

TEST_F(Sequences, ATimedSequenceStartsLateRunsItsFractionsToOneAndEndsOnce) {
  LoadScene(R"(<Node id="screen"><Text id="runner"/></Node>)");
  auto& runner = Get<ui::Text>("runner");
  std::string calls;
  // With a duration of 0 the callback runs once, with the fraction 1. The cast truncates, so a
  // fraction below 1 would show up as execute(0).
  runner.Run(CompactCouroutines::StartCompactCouroutine(
      0, 0, [&](float t) { calls += "execute(" + std::to_string(static_cast<int>(t)) + ") "; },
      [&] { calls += "start "; }, [&] { calls += "end"; }));
  EXPECT_EQ(calls, "") << "even a wait of 0 takes a frame";
  Step();
  EXPECT_EQ(calls, "start execute(1) end");

  std::vector<float> fractions;
  bool started = false, ended = false;
  runner.Run(CompactCouroutines::StartCompactCouroutine(
      0.5F, 1, [&](float t) { fractions.push_back(t); }, [&] { started = true; }, [&] { ended = true; }));
  // The start is due at 0.5 seconds: 0.45 is just before it and 0.55 just after.
  Wait(0.45);
  EXPECT_FALSE(started);
  Wait(0.1);
  ASSERT_TRUE(started);
  ASSERT_FALSE(fractions.empty());
  EXPECT_EQ(fractions.front(), 0);
  Wait(1);
  EXPECT_TRUE(ended);
  EXPECT_EQ(fractions.back(), 1);
  EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
  // The final 1 is reported once, not once by the last frame and again by the end.
  EXPECT_EQ(std::ranges::count(fractions, 1.0F), 1);

  // A sequence stops with the node that runs it, and so does its end.
  int afterTwo = 0;
  // The two sequences add 1 and 10, so the sum tells which of them has ended: 10 after 1.9
  // seconds, 11 after 2.1.
  runner.Run(CompactCouroutines::ExecuteAfter(2, [&] { ++afterTwo; }));
  runner.Run(CompactCouroutines::StartCompactCouroutine(0, 1, [](float) {}, {}, [&] { afterTwo += 10; }));
  Wait(1.9);
  EXPECT_EQ(afterTwo, 10);
  Wait(0.2);
  EXPECT_EQ(afterTwo, 11);
  runner.Run(CompactCouroutines::ExecuteAfter(1, [&] { ++afterTwo; }));
  NodeWithId("screen").SetActive(false);
  Wait(2);
  EXPECT_EQ(afterTwo, 11);
}

TEST(Yielders, KeepsOneWaitForEachDuration) {
  // The reference is read again after another duration was added, so a stored wait must keep its
  // address.
  const engine::Wait& second = Yielders::GetWaitForSeconds(1);
  EXPECT_EQ(&Yielders::GetWaitForSeconds(1), &second);
  EXPECT_NE(&Yielders::GetWaitForSeconds(0.5F), &second);
  EXPECT_EQ(second.seconds, 1);
  EXPECT_EQ(Yielders::GetWaitForSeconds(0.5F).seconds, 0.5);
}

}  // namespace
