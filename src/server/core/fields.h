#pragma once

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/json.h"

namespace server {

using protocol::Json;

/// The client's integers are 32 bits wide.
inline constexpr int kMaxInt = std::numeric_limits<int>::max();

/// The longest name or id, in bytes, unless a reader asks for another limit.
inline constexpr std::size_t kMaxNameBytes = 128;

/// The value, if it is a whole number from `least` to `most`.
std::optional<int> AsInt(const Json& value, int least, int most);

/// `value`, held to what the client can read.
int Saturated(std::int64_t value);

/// Reads the fields of a JSON object that came from outside. A field that is missing, of another kind or out
/// of range throws a `Failure` that names it.
class Fields {
 public:
  /// Refers to `object`, which must outlive it.
  explicit Fields(const Json& object);
  explicit Fields(Json&&) = delete;

  /// False for null too.
  bool Has(std::string_view key) const;

  const Json& Any(std::string_view key) const;
  const Json& Object(std::string_view key) const;
  const Json& List(std::string_view key) const;
  int Int(std::string_view key, int least = 0, int most = kMaxInt) const;
  /// A boolean that is false when missing.
  bool Flag(std::string_view key) const;
  /// Any text, the empty one included.
  const std::string& Text(std::string_view key, std::size_t maxBytes) const;
  /// A text that is neither blank nor holds control characters.
  const std::string& Name(std::string_view key, std::size_t maxBytes = kMaxNameBytes) const;

  /// The object whose JSON text is in the field.
  Json EmbeddedObject(std::string_view key) const;
  /// The list whose JSON text is in the field.
  Json EmbeddedList(std::string_view key) const;

 private:
  const Json& object;
};

/// Refuses the call because of a field; `expected` ends the sentence "It must be ...".
[[noreturn]] void RejectField(std::string_view key, std::string_view expected);

}  // namespace server
