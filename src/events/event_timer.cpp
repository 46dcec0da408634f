/*
 * Turns a number of seconds into countdown text with at most two units, the largest first.
 */
#include "events/event_timer.h"

#include <fmt/format.h>
#include <cmath>

namespace Quorin::Event {

std::string EventTimer::GetTime(double times) {
  // Fractions are cut off, and a countdown already below zero reads "00s".
  const auto total = static_cast<long long>(std::max(0.0, std::floor(times)));
  const long long days = total / 86400, hours = total / 3600 % 24, minutes = total / 60 % 60,
                  seconds = total % 60;
  std::string text;
  const auto unit = [&text](long long value, char letter) {
    // A zero unit is dropped, so 86400 gives "1d" and 3600 gives "1h".
    if (value != 0) text += fmt::format("{}{} ", value, letter);
  };
  if (days > 0) {
    unit(days, 'd');
    unit(hours, 'h');
  } else if (hours > 0) {
    unit(hours, 'h');
    unit(minutes, 'm');
  } else if (minutes > 0) {
    unit(minutes, 'm');
    text += fmt::format("{:02}s ", seconds);
  } else {
    text += fmt::format("{:02}s ", seconds);
  }
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace Quorin::Event
