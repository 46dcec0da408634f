#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace protocol {

/// A JSON value whose objects keep the order of their keys.
using Json = nlohmann::ordered_json;

/// How deep text from outside may nest: copying and writing a value recurse.
inline constexpr int kMaxJsonDepth = 32;

/// Reads text from outside. Malformed or too deeply nested text gives a discarded value, of no JSON kind.
Json ParseJson(std::string_view text);

/// Writes compact text, replacing bytes that are not UTF-8.
std::string WriteJson(const Json& value);

}  // namespace protocol
