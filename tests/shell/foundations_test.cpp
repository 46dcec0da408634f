#include <algorithm>
#include <numeric>

#include "engine/system/files.h"
#include "shell/foundations/file_system.h"
#include "shell/foundations/string_extensions.h"
#include "shell/foundations/z_helper.h"
#include "support/game_test.h"

namespace {

TEST(ZHelper, NamesPlaces) {
  const std::pair<int, const char*> cases[] = {{1, "1st"},     {2, "2nd"},     {3, "3rd"},   {4, "4th"},
                                               {11, "11th"},   {13, "13th"},   {22, "22nd"}, {101, "101st"},
                                               {111, "111th"}, {212, "212th"}, {0, "0th"},   {-1, "-1"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(ZHelper::NumberToPosition(number), text);
  EXPECT_EQ(ZHelper::GetLetterName(-1) + ZHelper::GetLetterName(4) + ZHelper::GetLetterName(5), "-O-");
  EXPECT_EQ(StringExtensions::FirstCharToLowerCase("DoubleDaub") + StringExtensions::FirstCharToUpperCase(""),
            "doubleDaub");
}

TEST(ZHelper, DrawsWithoutRepeatAndByWeight) {
  engine::Random random(7);
  std::vector<int> all(75);
  std::iota(all.begin(), all.end(), 1);
  const std::vector<int> drawn = ZHelper::RandomizeWithoutRepeat(1, 76, 0, random);
  EXPECT_NE(drawn, all);
  EXPECT_TRUE(std::ranges::is_permutation(drawn, all));
  EXPECT_THROW(ZHelper::RandomizeWithoutRepeat(0, 3, 4, random), std::out_of_range);

  EXPECT_EQ(ZHelper::GetRandomWeightedIndex({0, 0}, random), -1);
  std::vector<int> counts(4);
  for (int draw = 0; draw < 4000; ++draw) ++counts.at(ZHelper::GetRandomWeightedIndex({-5, 3, 0, 1}, random));
  EXPECT_EQ(counts[0] + counts[2], 0);
  EXPECT_NEAR(counts[1], 3000, 100);
}

TEST(ZHelper, ReadsListsLenientlyOnlyAtTheEnd) {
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
  EXPECT_THROW(Files::Load<int>(path), std::runtime_error);
  Files::Save(path, std::vector{1, 2});
  EXPECT_TRUE(Files::Exists("file://" + path));
  EXPECT_EQ(Files::Load<std::vector<int>>(path), (std::vector{1, 2}));
  EXPECT_EQ(Files::Load<int>(path), std::nullopt);
  engine::Files::Write(engine::Files::Data("levels.txt"), "a||b");
  EXPECT_EQ(Files::GetFileNames(engine::Files::Data()), (std::vector<std::string>{"a", "", "b"}));
}

}  // namespace
