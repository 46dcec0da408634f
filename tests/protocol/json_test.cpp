/*
 * Checks that the JSON readers share one nesting limit and agree on which texts are readable. The
 * same texts go through two parsers that return a discarded value on failure and two readers that
 * throw JsonError. A second test pins down the message which that error carries.
 */
#include "protocol/json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace protocol {
namespace {

// Arrays and objects alternate, beginning with an array, and the closing loop runs backwards to
// match them: Nested(2) gives [{"a":1}]. An empty inside stands for the number 1.
std::string Nested(int depth, const std::string& inside = "") {
  std::string text;
  for (int i = 0; i < depth; ++i) text += i % 2 ? "{\"a\":" : "[";
  text += inside.empty() ? "1" : inside;
  for (int i = depth - 1; i >= 0; --i) text += i % 2 ? "}" : "]";
  return text;
}

TEST(Json, TextIsHeldToOneDepthWhicheverWayItIsRead) {
  const std::string brackets(100, '[');
  const std::pair<std::string, bool> cases[] = {
      {Nested(kMaxJsonDepth), true},
      {Nested(kMaxJsonDepth + 1), false},
      {Nested(100000), false},
      {std::string(100000, '[') + std::string(100000, ']'), false},
      // Brackets inside a text, escaped quotes among them, nest nothing.
      {Nested(kMaxJsonDepth, "\"\\\"" + brackets + "\""), true},
      {"[1,", false},
      {"", false},
  };
  for (const auto& [text, readable] : cases) {
    const std::string shown = text.substr(0, 40);
    EXPECT_EQ(!ParseJson(text).is_discarded(), readable) << shown;
    EXPECT_EQ(!ParsePlainJson(text).is_discarded(), readable) << shown;
    if (readable) {
      // The throwing and the discarding reader must build the same value, so both are compared in
      // written form.
      EXPECT_EQ(WriteJson(ReadJson(text)), WriteJson(ParseJson(text))) << shown;
      EXPECT_NO_THROW(ReadPlainJson(text)) << shown;
    } else {
      EXPECT_THROW(ReadJson(text), JsonError) << shown;
      EXPECT_THROW(ReadPlainJson(text), JsonError) << shown;
    }
  }
}

TEST(Json, TheReasonNamesTheDepthOrTheMistake) {
  try {
    ReadJson(Nested(50000));
    ADD_FAILURE() << "read";
  } catch (const JsonError& error) {
    EXPECT_STREQ(error.what(), "it nests deeper than 32 levels");
  }
  try {
    ReadPlainJson("{\"a\": }");
    ADD_FAILURE() << "read";
  } catch (const JsonError& error) {
    EXPECT_TRUE(std::string(error.what()).starts_with("parse error at line 1")) << error.what();
  }
}

}  // namespace
}  // namespace protocol
