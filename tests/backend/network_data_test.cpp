/*
 * Checks how documents convert, order and share their values. A number read from JSON text
 * converts to whichever type is asked for if it fits, while one set from code keeps its C++ type.
 * Getters give an empty result instead of throwing when a key is missing or its value doesn't
 * convert.
 */
#include "backend/documents/network_data.h"

#include <gtest/gtest.h>

namespace Networking {
namespace {

TEST(NetworkData, JsonNumbersRoundHalvesToEvenAndMustFit) {
  const NetworkRequestData data(R"({"a":7.5,"b":6.5,"c":-2.5,"text":"7","big":3e9,"huge":1e19,"nan":NaN})");
  // Halves go to the even neighbour: 7.5 to 8, 6.5 to 6 and -2.5 to -2. Text isn't converted, and
  // 3e9 is too big for an int but fits a long.
  EXPECT_EQ(data.GetInt("a"), 8);
  EXPECT_EQ(data.GetInt("b"), 6);
  EXPECT_EQ(data.GetLong("c"), -2);
  EXPECT_EQ(data.GetLong("big"), 3'000'000'000);
  for (const char* key : {"text", "big", "huge", "nan", "missing"}) EXPECT_FALSE(data.GetInt(key)) << key;
  EXPECT_FALSE(data.GetNumber("huge"));
  EXPECT_FALSE(NetworkRequestData(R"({"vast":1e999})").GetInt("vast"));
}

TEST(NetworkData, NumbersSetFromCodeKeepTheirType) {
  const NetworkData data = NetworkRequestData().AddNumber("int", 5).AddNumber("float", 2.5f);
  EXPECT_EQ(data.GetInt("int"), 5);
  EXPECT_EQ(data.GetNumber("int"), 5);
  // An int set from code can't be read as a long or a float. GetNumber is the getter that crosses
  // types, and it rounds 2.5 to 2.
  EXPECT_FALSE(data.GetLong("int") || data.GetFloat("int") || data.GetDouble("int"));
  EXPECT_EQ(data.GetNumber("float"), 2);
  EXPECT_FALSE(data.GetInt("float") || data.GetDouble("float"));
}

TEST(NetworkData, ListsSkipWhatDoesNotConvert) {
  NetworkRequestData data(R"({"mixed":[1,"2",3.7,null,true,{"k":1}],"object":{}})");
  // The string "2" is skipped rather than parsed, and 3.7 rounds to 4.
  EXPECT_EQ(data.Ints("mixed"), (std::vector{1, 4}));
  EXPECT_EQ(data.Strings("mixed"), std::vector<std::string>{"2"});
  EXPECT_EQ(data.GetBooleanList("mixed"), std::vector{true});
  ASSERT_EQ(data.Children("mixed").size(), 1u);
  EXPECT_FALSE(data.GetDataList("object"));

  data.AddNumberList("typed", std::vector{1, 2}).AddObjectList("documents", std::vector{NetworkData()});
  EXPECT_EQ(data.Ints("typed"), (std::vector{1, 2}));
  EXPECT_FALSE(data.GetLongList("typed") || data.GetObjectList("typed") || data.GetDataList("documents"));
}

TEST(NetworkData, MissingAndMistypedObjectsReadAsEmpty) {
  const NetworkRequestData data(R"({"null":null,"number":1})");
  EXPECT_TRUE(data.ContainsKey("null"));
  for (const char* key : {"null", "number", "missing"}) {
    EXPECT_FALSE(data.GetData(key));
    // The result tests false yet can still be followed with `->`, so a chain through missing
    // objects needs no checks on the way.
    EXPECT_FALSE(data.GetData(key)->Child("deeper").GetInt("value"));
    EXPECT_TRUE(data.Children(key).empty());
  }
  for (const char* text : {"[1]", "7", "{"}) EXPECT_EQ(NetworkRequestData(text).JSON(), "{}");
}

TEST(NetworkData, SettingAKeyAgainKeepsItsPlace) {
  NetworkRequestData data;
  // The number takes over the first place of "a" although the key held text before.
  data.AddString("a", "x").AddJSONStringAsObject("b", "[1]").AddNumber("a", 3);
  EXPECT_EQ(data.JSON(), R"({"a":3,"b":[1]})");
}

TEST(NetworkData, DocumentsAreSharedAndPlainMapsAreCopiedOnRead) {
  NetworkRequestData parent, child;
  parent.AddObject("child", child);
  child.AddBoolean("late", true);
  EXPECT_EQ(parent.JSON(), R"({"child":{"late":true}})");
  // Two reads of the same child give different base maps here, but in a document built from the
  // base map they give the same one.
  EXPECT_NE(parent.Child("child").BaseData(), parent.Child("child").BaseData());

  const NetworkData copy(*parent.BaseData());
  EXPECT_EQ(copy.Child("child").BaseData(), copy.Child("child").BaseData());
}

TEST(NetworkData, DatesTravelWithoutSeconds) {
  // This is 14:07:00 UTC exactly, so the 59 seconds added below are lost on the way out and back.
  constexpr std::time_t kMarch5 = 1'709'647'620;
  NetworkRequestData data;
  data.AddDate("date", kMarch5 + 59);
  EXPECT_EQ(data.GetString("date"), "2024-03-05T14:07Z");
  EXPECT_EQ(data.GetDate("date"), kMarch5);
  for (const char* bad : {"2024-02-30T14:07Z", "2024-03-05 14:07Z", "2024-03-05T14:07:00Z", ""}) {
    EXPECT_FALSE(data.AddString("date", bad).GetDate("date")) << bad;
  }
}

}  // namespace
}  // namespace Networking
