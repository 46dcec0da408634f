/*
 * Reads and writes single text fields, so that callers need not handle JSON values themselves.
 */
#include "platform/backend/json_fields.h"

#include <nlohmann/json.hpp>

#include "protocol/json.h"

namespace platform {

std::string TextField(std::string_view json, const char* key) {
  const protocol::Json object = protocol::ParseJson(json);
  const auto field = object.find(key);
  // A value of another type counts as missing: the number 5 gives an empty text, not "5".
  return field != object.end() && field->is_string() ? field->get<std::string>() : std::string();
}

std::string TextFields(std::initializer_list<std::pair<const char*, std::string>> fields) {
  protocol::Json object = protocol::Json::object();
  for (const auto& [key, text] : fields) object[key] = text;
  return protocol::WriteJson(object);
}

}  // namespace platform
