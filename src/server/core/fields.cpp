/*
 * Checks outside JSON one field at a time and turns whatever does not fit into a `Failure`. The
 * typed readers fetch their field through `Any`, which refuses a missing one, and then check kind
 * and range. References they return point into the object given to the constructor.
 */
#include "server/core/fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "server/core/failure.h"

namespace server {

std::optional<int> AsInt(const Json& value, int least, int most) {
  if (!value.is_number()) return std::nullopt;
  // A double holds every 32-bit integer exactly, so 3.0 is accepted as 3 and 2.5 is not. The range
  // is checked before the cast, which would be undefined for a number too large for an int.
  const auto number = value.get<double>();
  if (number < least || number > most || number != std::floor(number)) return std::nullopt;
  return static_cast<int>(number);
}

int Saturated(std::int64_t value) { return static_cast<int>(std::min<std::int64_t>(value, kMaxInt)); }

void RejectField(std::string_view key, std::string_view expected) {
  throw Failure(protocol::Error::BadRequest, fmt::format("\"{}\" must be {}.", key, expected));
}

Fields::Fields(const Json& object) : object(object) {
  // A discarded value is no object either, so text that failed to parse is refused here.
  if (!object.is_object())
    throw Failure(protocol::Error::BadRequest, "A well-formed JSON object was expected.");
}

bool Fields::Has(std::string_view key) const {
  const auto found = object.find(key);
  return found != object.end() && !found->is_null();
}

const Json& Fields::Any(std::string_view key) const {
  const auto found = object.find(key);
  if (found == object.end()) RejectField(key, "given");
  return *found;
}

const Json& Fields::Object(std::string_view key) const {
  const Json& value = Any(key);
  if (!value.is_object()) RejectField(key, "an object");
  return value;
}

const Json& Fields::List(std::string_view key) const {
  const Json& value = Any(key);
  if (!value.is_array()) RejectField(key, "a list");
  return value;
}

int Fields::Int(std::string_view key, int least, int most) const {
  const std::optional<int> value = AsInt(Any(key), least, most);
  if (!value) RejectField(key, fmt::format("an integer from {} to {}", least, most));
  return *value;
}

bool Fields::Flag(std::string_view key) const {
  if (!Has(key)) return false;
  const Json& value = Any(key);
  if (!value.is_boolean()) RejectField(key, "true or false");
  return value.get<bool>();
}

const std::string& Fields::Text(std::string_view key, std::size_t maxBytes) const {
  // Another kind gives a null pointer instead of an exception, so one refusal covers both a wrong
  // kind and too long a text.
  const auto* text = Any(key).get_ptr<const std::string*>();
  if (!text || text->size() > maxBytes) RejectField(key, fmt::format("a text of at most {} bytes", maxBytes));
  return *text;
}

const std::string& Fields::Name(std::string_view key, std::size_t maxBytes) const {
  const std::string& text = Text(key, maxBytes);
  const bool blank = text.find_first_not_of(' ') == std::string::npos;
  // The bytes must be unsigned: where char is signed, those of non-ASCII letters would be negative
  // and pass for control characters. An empty text already counts as blank.
  if (blank || std::ranges::any_of(text, [](unsigned char c) { return c < ' '; })) {
    RejectField(key, "one line that is not blank");
  }
  return text;
}

Json Fields::EmbeddedObject(std::string_view key) const {
  Json value = protocol::ParseJson(Text(key, protocol::kMaxBodyBytes));
  // Malformed text parses to a discarded value, which fails this test as well.
  if (!value.is_object()) RejectField(key, "the JSON text of an object");
  return value;
}

Json Fields::EmbeddedList(std::string_view key) const {
  Json value = protocol::ParseJson(Text(key, protocol::kMaxBodyBytes));
  if (!value.is_array()) RejectField(key, "the JSON text of a list");
  return value;
}

}  // namespace server
