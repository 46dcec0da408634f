#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

/// The text under `key` of a JSON object's text; empty when there is none.
std::string TextField(std::string_view json, const char* key);

/// The text of a JSON object whose values are all texts.
std::string TextFields(std::initializer_list<std::pair<const char*, std::string>> fields);

}  // namespace platform
