#pragma once

/// Spans of time, in seconds.
namespace engine {

inline constexpr int kMinute = 60;
inline constexpr int kHour = 60 * kMinute;
inline constexpr int kDay = 24 * kHour;

}  // namespace engine
