/*
 * Turns attribute texts into typed values and refuses bad ones with std::invalid_argument, which
 * callers turn into an error with a place. The larger types build on the smaller: vectors and
 * edges parse a list of floats, and choices and colours split the text into words. The colour
 * names are one table shared by the whole program, which NameColor extends while scenes load.
 */
#include "engine/loading/values.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>

namespace engine {
namespace {

// The transparent comparison lets find take a string_view without building a string.
std::map<std::string, Color, std::less<>> namedColors = {
    {"white", {1, 1, 1, 1}}, {"black", {0, 0, 0, 1}}, {"clear", {1, 1, 1, 0}}};

[[noreturn]] void Refuse(std::string_view text, std::string_view wanted) {
  throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, wanted));
}

template <class T, class... Base>
void ParseNumber(std::string_view text, T& value, std::string_view wanted, Base... base) {
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base...);
  // The number must fill the whole text: "12px" stops at "p" and "1.5" as a whole number stops at
  // the point, so both are refused.
  if (error != std::errc() || end != text.end()) Refuse(text, wanted);
}

Color ParseHex(std::string_view text) {
  if (text.size() != 7 && text.size() != 9) Refuse(text, "a colour");
  unsigned digits = 0;
  ParseNumber(text.substr(1), digits, "a colour", 16);
  // The sizes include the "#". For "#FF000080" the shift leaves FF0000 as the colour, and the low
  // byte, 128, gives an opacity of about 0.5.
  return text.size() == 7 ? Color::FromHex(digits)
                          : Color::FromHex(digits >> 8).WithAlpha(float(digits & 255) / 255);
}

}  // namespace

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The pieces are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find_first_of(separators, start), text.size());
    if (const auto piece = Trimmed(text.substr(start, end - start)); !piece.empty()) pieces.push_back(piece);
    start = end + 1;
  }
  return pieces;
}

// The result is a position, so the order of `names` must match the order of the values they stand
// for. The match is exact, including case.
int ParseChoice(std::string_view text, std::string_view names) {
  const auto choices = Split(names);
  const auto found = std::ranges::find(choices, text);
  if (found == choices.end()) Refuse(text, fmt::format("one of: {}", names));
  return static_cast<int>(found - choices.begin());
}

void ParseValue(std::string_view text, bool& value) { value = ParseChoice(text, "false true") == 1; }
void ParseValue(std::string_view text, int& value) { ParseNumber(text, value, "a whole number"); }
void ParseValue(std::string_view text, float& value) { ParseNumber(text, value, "a number"); }

void ParseValue(std::string_view text, std::string& value) {
  value = text;
  for (size_t at = 0; (at = value.find("\\n", at)) != std::string::npos;) value.replace(at, 2, "\n");
}

void ParseValue(std::string_view text, Vec2& value) {
  const auto numbers = Parse<std::vector<float>>(text);
  if (numbers.empty() || numbers.size() > 2) Refuse(text, "one or two numbers");
  // With a single number, front and back are the same element, so "4" gives 4 on both axes.
  value = {numbers.front(), numbers.back()};
}

void ParseValue(std::string_view text, Vec3& value) {
  const auto numbers = Parse<std::vector<float>>(text);
  if (numbers.size() != 3) Refuse(text, "three numbers");
  value = {numbers[0], numbers[1], numbers[2]};
}

void ParseValue(std::string_view text, Edges& value) {
  const auto numbers = Parse<std::vector<float>>(text);
  const size_t count = numbers.size();
  if (count != 1 && count != 2 && count != 4) Refuse(text, "one, two or four numbers");
  // The remainder repeats short lists: "8 4" gives left 8, top 4, right 8 and bottom 4, and a
  // single number fills all four.
  value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

void ParseValue(std::string_view text, Color& value) {
  const auto words = Split(text);
  if (words.empty() || words.size() > 2) Refuse(text, "a colour");
  if (words[0].starts_with('#')) {
    value = ParseHex(words[0]);
  } else if (const auto named = namedColors.find(words[0]); named != namedColors.end()) {
    value = named->second;
  } else {
    Refuse(text, "a known colour");
  }
  // A second word replaces the opacity, even one that came from "#RRGGBBAA" or a named colour.
  if (words.size() == 2) ParseValue(words[1], value.a);
}

void ParseValue(std::string_view text, Alignment& value) {
  const int index =
      ParseChoice(text, "top-left top top-right left center right bottom-left bottom bottom-right");
  // The names form rows of three, so their order carries the meaning: "right" has index 5, column
  // 2 and row 1, which gives (1, 0.5).
  value.share = Vec2(index % 3, index / 3) * 0.5F;
}

// Replaces an earlier colour of that name, including the built-in ones. Values parsed before keep
// the old colour.
void NameColor(const std::string& name, Color color) { namedColors[name] = color; }

}  // namespace engine
