#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// The sum, held at the limits of a 32-bit integer.
inline int SaturatedSum(std::int64_t amount, std::int64_t added) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(amount + added, Limits::min(), Limits::max()));
}
