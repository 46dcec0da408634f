/*
 * Limits how often flowers are offered within a window of one day. The window's start and both
 * counters live in Prefs, so they outlast a restart. MayOfferFlowers opens or renews the window
 * before it reads the counters that the two Count functions raise.
 */
#include "meta/daily/out_of_flowers_window.h"

#include <array>
#include <ctime>
#include <optional>
#include <string>

#include "engine/system/prefs.h"
#include "engine/system/time_units.h"
#include "player/player_prefs_keys.h"

using engine::Prefs;

namespace {

constexpr const char* kDateForm = "%m/%d/%Y %H:%M:%S";
constexpr double kWindowSeconds = engine::kDay;
constexpr int kMostSkipsOrClaims = 2;

std::optional<double> ReadStart() {
  const std::string text = Prefs::GetString(PlayerPrefsKeys::LastRewardPopupDate);
  std::tm date{};
  const char* rest = strptime(text.c_str(), kDateForm, &date);
  // The whole text has to fit the form; anything left over counts as no start.
  if (!rest || *rest != '\0') return std::nullopt;
  // Read as UTC, as WriteStart writes it, so a change of time zone does not move the window.
  return timegm(&date);
}

void WriteStart(double now) {
  const auto seconds = static_cast<std::time_t>(now);
  std::tm date{};
  // The literal stands for the longest text: 19 characters and the closing null make 20.
  std::array<char, sizeof "12/31/2026 23:59:59"> text{};
  const size_t length = std::strftime(text.data(), text.size(), kDateForm, gmtime_r(&seconds, &date));
  Prefs::SetString(PlayerPrefsKeys::LastRewardPopupDate, {text.data(), length});
}

void Count(const char* key) { Prefs::SetInt(key, Prefs::GetInt(key) + 1); }

}  // namespace

bool MayOfferFlowers(double now) {
  const std::optional<double> start = ReadStart();
  if (!start) {
    WriteStart(now);
  } else if (now >= *start + kWindowSeconds) {
    // The new window begins at this question, not where the old one ended.
    WriteStart(now);
    Prefs::SetInt(PlayerPrefsKeys::SkipCount, 0);
    Prefs::SetInt(PlayerPrefsKeys::ClaimCount, 0);
  }
  // Skips and claims are counted apart: one of each still allows an offer, and the second of
  // either kind ends it.
  return Prefs::GetInt(PlayerPrefsKeys::SkipCount) < kMostSkipsOrClaims &&
         Prefs::GetInt(PlayerPrefsKeys::ClaimCount) < kMostSkipsOrClaims;
}

void CountFlowerOfferSkipped() { Count(PlayerPrefsKeys::SkipCount); }

void CountFlowerOfferClaimed() { Count(PlayerPrefsKeys::ClaimCount); }
