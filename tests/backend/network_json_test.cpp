/*
 * Pins the JSON reader and writer by reading text and writing it again. The reader forgives a lot
 * inside a document, but a structure left open or nested too deeply makes the whole result null.
 */
#include "backend/documents/network_json.h"

#include <gtest/gtest.h>

namespace Networking {
namespace {

std::string Rewritten(std::string_view json) { return NetworkJson::To(NetworkJson::From(json)); }

TEST(NetworkJson, ReadsLenientlyAndWritesCompactly) {
  // Stray commas and trailing junk are ignored, and a repeated key keeps its first place with its
  // last value. An unknown word reads as null, a malformed number as 0, and a sign after the
  // digits counts, so "5-" is -5. Unlike an open list, an open string keeps what it has.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "null"},
      {" \t\r\n", "null"},
      {R"({"a":1)", "null"},
      {"[1,2", "null"},
      {"[1:2]", "null"},
      {"[+1]", "null"},
      {R"({"a" 1})", "null"},
      {R"({ ,"a" : 1,, "b":[true, false, null,] "c":{},} junk)", R"({"a":1,"b":[true,false,null],"c":{}})"},
      {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
      {R"({"a":word,"b":2})", R"({"a":null,"b":2})"},
      {"[1}2]", "[1,null,2]"},
      {"[12,-0.5,1e3,1E-2,5-,5+]", "[12,-0.5,1000,0.01,-5,5]"},
      {"[12abc,1.2.3,-,None,-5-,-inf]", "[0,0,0,0,0,0]"},
      {"[Infinity,-Infinity,NaN]", "[Infinity,-Infinity,NaN]"},
      {"[1e999,-1e999,1e999-,1e-999]", "[Infinity,-Infinity,-Infinity,0]"},
      {"[0.1,1e15,999999999999999,0.0001,0.00001]", "[0.1,1E+15,999999999999999,0.0001,1E-05]"},
      {R"("a\xb\/\t\"\\")", R"("ab/\t\"\\")"},
      {"\"é\x7f\n😀\"", R"("\u00e9\u007f\n\ud83d\ude00")"},
      {"\"\xff\"", R"("\ufffd")"},
      {R"("a\uZZZZb")", R"("ab")"},
      {R"("open\u00)", R"("open")"},
      {R"("open\)", R"("open")"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Rewritten(text), expected) << text;
}

TEST(NetworkJson, EscapesBecomeUtf8) {
  EXPECT_EQ(NetworkRequestData(R"({"t":"\u00E9\u20ac\ud83d\ude00"})").GetString("t"), "é€😀");
}

TEST(NetworkJson, FloatsAreWrittenWithSevenDigits) {
  EXPECT_EQ(NetworkJson::To(0.1f), "0.1");
  // Seven digits are all a float is given, so 12345678 is rounded to 1.234568E+07.
  EXPECT_EQ(NetworkJson::To(12345678.f), "1.234568E+07");
}

TEST(NetworkJson, NestingPastTheLimitReadsAsNull) {
  // The limit itself is allowed and one level more is not. Inside an object, excess depth voids
  // the whole document and not just that member.
  const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_EQ(Rewritten(nested(NetworkJson::kMaxDepth)), nested(NetworkJson::kMaxDepth));
  EXPECT_EQ(Rewritten(nested(NetworkJson::kMaxDepth + 1)), "null");
  EXPECT_EQ(Rewritten(R"({"a":1,"b":)" + nested(100'000) + "}"), "null");
}

}  // namespace
}  // namespace Networking
