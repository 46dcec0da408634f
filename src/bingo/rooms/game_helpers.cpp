/*
 * Keeps each helper switch as an end time in the preferences, so it survives a restart of the
 * game. Starting a helper again replaces the end time and does not add to it.
 */
#include "bingo/rooms/game_helpers.h"

#include <array>
#include <ctime>

#include "engine/system/prefs.h"
#include "engine/system/time.h"

namespace {

constexpr const char* kKeySuffix = "_END_TIME";
constexpr const char* kEndless = "INFINITY";
constexpr const char* kDateFormat = "%Y-%m-%d %H:%M:%S";

// The offset is added by hand because gmtime_r and timegm apply no time zone; the stored text thus
// reads as local time.
std::time_t LocalNow() {
  return static_cast<std::time_t>(engine::Time::UnixSeconds()) + engine::Time::LocalOffsetSeconds();
}

}  // namespace

void HelperConfig::StartHelperForDuration(int durationInSeconds) const {
  const std::time_t end = LocalNow() + durationInSeconds;
  std::tm date{};
  std::array<char, 32> text{};
  std::strftime(text.data(), text.size(), kDateFormat, gmtime_r(&end, &date));
  engine::Prefs::SetString(helperKey + kKeySuffix, text.data());
}

void HelperConfig::StartHelperForInfinity() const {
  engine::Prefs::SetString(helperKey + kKeySuffix, kEndless);
}

bool HelperConfig::IsActive() const {
  const std::string end = engine::Prefs::GetString(helperKey + kKeySuffix, "-");
  std::tm date{};
  // The default "-" does not parse as a date, so a helper that was never started is off. It is
  // also off in the very second it ends.
  return end == kEndless || (strptime(end.c_str(), kDateFormat, &date) && timegm(&date) > LocalNow());
}
