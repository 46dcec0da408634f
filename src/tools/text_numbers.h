#pragma once

#include <optional>
#include <string_view>

namespace tools {

/// The whole number that a field holds, spaces around it allowed; none for anything else, so that a button
/// given words does nothing.
std::optional<int> WholeNumber(std::string_view text);
/// The same for a number with a point.
std::optional<float> Decimal(std::string_view text);

}  // namespace tools
