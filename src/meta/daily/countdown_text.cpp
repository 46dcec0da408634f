/*
 * Turns a number of seconds into clock text; the longer form puts the hours before what the
 * shorter one returns.
 */
#include "meta/daily/countdown_text.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr long long kMinute = 60, kHour = 60 * kMinute;

long long Whole(double seconds) { return static_cast<long long>(std::max(seconds, 0.0)); }

}  // namespace

std::string HoursMinutesSeconds(double seconds) {
  return fmt::format("{:02}:{}", Whole(seconds) / kHour, MinutesSeconds(seconds));
}

// For 3725 seconds, 3725 % 3600 = 125 gives 2 minutes and 3725 % 60 gives 5 seconds: "02:05".
std::string MinutesSeconds(double seconds) {
  return fmt::format("{:02}:{:02}", Whole(seconds) % kHour / kMinute, Whole(seconds) % kMinute);
}
