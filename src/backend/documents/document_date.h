#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace Networking {

/// Writes seconds since 1970 in the documents' date form, "2024-03-05T14:07Z". Seconds are dropped.
std::string WriteDate(std::time_t date);

/// Reads exactly that form; any other text, and a day that does not exist, give no value.
std::optional<std::time_t> ReadDate(std::string_view text);

/// Reads a date with seconds, such as "2024-03-05T14:07:59.5Z", as seconds since 1970.
std::optional<double> ReadPreciseDate(const std::string& date);

}  // namespace Networking
