/*
 * Wraps the JSON library with a nesting limit that is checked before parsing. `Read` reports bad
 * text by throwing `JsonError`, while `Parse` returns a discarded value, which is no object, array
 * or string, so callers of the `Parse` forms must test the type.
 */
#include "protocol/json.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

namespace protocol {
namespace {

bool NestsTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      // Skips the escaped character, so that an escaped quote does not end the string and brackets
      // inside it stay uncounted.
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return true;
    } else if (c == ']' || c == '}') {
      // A stray closing bracket can take the depth below zero; the parser then rejects that text.
      --depth;
    }
  }
  return false;
}

/// The library's message, less the code in brackets that begins it.
std::string Reason(const nlohmann::json::exception& error) {
  const std::string_view text = error.what();
  const std::size_t code = text.starts_with('[') ? text.find("] ") : std::string_view::npos;
  return std::string(code == std::string_view::npos ? text : text.substr(code + 2));
}

template <class Value>
Value Read(std::string_view text) {
  if (NestsTooDeep(text)) throw JsonError(fmt::format("it nests deeper than {} levels", kMaxJsonDepth));
  try {
    return Value::parse(text);
  } catch (const nlohmann::json::exception& error) {
    throw JsonError(Reason(error));
  }
}

template <class Value>
Value Parse(std::string_view text) {
  if (NestsTooDeep(text)) return Value(Value::value_t::discarded);
  return Value::parse(text, nullptr, /*allow_exceptions=*/false);
}

}  // namespace

Json ParseJson(std::string_view text) { return Parse<Json>(text); }
Json ReadJson(std::string_view text) { return Read<Json>(text); }
nlohmann::json ParsePlainJson(std::string_view text) { return Parse<nlohmann::json>(text); }
nlohmann::json ReadPlainJson(std::string_view text) { return Read<nlohmann::json>(text); }

std::string WriteJson(const Json& value) {
  // Writes compact text and replaces invalid UTF-8, where the library's default handler would
  // throw.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace protocol
