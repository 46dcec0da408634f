#pragma once

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace protocol {

/// A JSON value whose objects keep the order of their keys.
using Json = nlohmann::ordered_json;

/// How deep text from outside may nest: copying and writing a value recurse. Call bodies, the files in the
/// data folders and the records kept in the databases are all held to it.
inline constexpr int kMaxJsonDepth = 32;

/// Text that cannot be read as JSON: malformed, or nested deeper than `kMaxJsonDepth`. The message says
/// which, for a log line about the file or record that held it.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads text from outside. Malformed or too deeply nested text gives a discarded value, of no JSON kind.
Json ParseJson(std::string_view text);
/// Like `ParseJson`, but throws `JsonError`.
Json ReadJson(std::string_view text);

/// The same two for the plain value, whose objects sort their keys.
nlohmann::json ParsePlainJson(std::string_view text);
nlohmann::json ReadPlainJson(std::string_view text);

/// Writes compact text, replacing bytes that are not UTF-8.
std::string WriteJson(const Json& value);

}  // namespace protocol
