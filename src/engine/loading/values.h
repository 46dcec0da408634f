#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/geometry.h"

namespace engine {

/// The pieces between any of the separators, without surrounding spaces and without empty pieces.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators = " \n");
std::string_view Trimmed(std::string_view text);

/// A point of a rectangle, from 0 to 1 on each axis.
struct Alignment {
  Vec2 share{0.5F};
};

// How an attribute's text becomes a value. Each throws std::invalid_argument at a mistake.
// Another type joins in with a ParseValue overload in its own namespace.
void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, float& value);
/// "\n" stands for a line break.
void ParseValue(std::string_view text, std::string& value);
/// One number for both axes, or one for each.
void ParseValue(std::string_view text, Vec2& value);
void ParseValue(std::string_view text, Vec3& value);
/// "all", "horizontal vertical" or "left top right bottom".
void ParseValue(std::string_view text, Edges& value);
/// "#RRGGBB", "#RRGGBBAA" or a named colour; a number after it sets the opacity.
void ParseValue(std::string_view text, Color& value);

/// "center", "left", "top-right" and so on.
void ParseValue(std::string_view text, Alignment& value);

/// Items are separated by commas, or by spaces when the text has no comma.
template <class T>
void ParseValue(std::string_view text, std::vector<T>& values) {
  values.clear();
  for (const std::string_view item : Split(text, text.find(',') == std::string_view::npos ? " \n" : ",")) {
    ParseValue(item, values.emplace_back());
  }
}

template <class T>
void ParseValue(std::string_view text, std::optional<T>& value) {
  value.reset();
  if (!text.empty()) ParseValue(text, value.emplace());
}

template <class T>
T Parse(std::string_view text) {
  T value{};
  ParseValue(text, value);
  return value;
}

/// The position of `text` among the space-separated `names`: the body of an enum's ParseValue.
int ParseChoice(std::string_view text, std::string_view names);

/// Gives a colour a name for scene files and text tags.
void NameColor(const std::string& name, Color color);

}  // namespace engine
