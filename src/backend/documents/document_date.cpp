/*
 * Converts between seconds since 1970 and the documents' UTC date text. ReadDate proves its result
 * by writing it back, while ReadPreciseDate also takes fractions of a second.
 */
#include "backend/documents/document_date.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <cstdio>

namespace Networking {
namespace {

constexpr std::string_view kDateForm = "0000-00-00T00:00Z";
constexpr int kTmFirstYear = 1900;

// Stops at the first character that is no digit and gives 0 if there is none. It reports no error;
// ReadDate's comparison finds the difference.
int NumberAt(std::string_view text, std::size_t start, std::size_t length) {
  unsigned number = 0;
  std::from_chars(text.data() + start, text.data() + start + length, number);
  return static_cast<int>(number);
}

}  // namespace

std::string WriteDate(std::time_t date) {
  std::tm utc{};
  gmtime_r(&date, &utc);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}Z", utc.tm_year + kTmFirstYear, utc.tm_mon + 1,
                     utc.tm_mday, utc.tm_hour, utc.tm_min);
}

std::optional<std::time_t> ReadDate(std::string_view text) {
  // The fixed positions below are in range only for this length of 17.
  if (text.size() != kDateForm.size()) return std::nullopt;
  std::tm utc{};
  utc.tm_year = NumberAt(text, 0, 4) - kTmFirstYear;
  utc.tm_mon = NumberAt(text, 5, 2) - 1;
  utc.tm_mday = NumberAt(text, 8, 2);
  utc.tm_hour = NumberAt(text, 11, 2);
  utc.tm_min = NumberAt(text, 14, 2);
  // timegm carries impossible days over: 2024-02-30 becomes 2024-03-01, which no longer matches
  // the text.
  const std::time_t date = timegm(&utc);
  // Wrong separators, stray letters and impossible days do not survive the way back.
  if (WriteDate(date) != text) return std::nullopt;
  return date;
}

std::optional<double> ReadPreciseDate(const std::string& date) {
  std::tm utc{};
  int secondsAt = 0;
  // %n is stored only if everything before it matched, so 0 means a bad date part. For
  // "2024-03-05T14:07:59.5Z" it is 17, and from_chars reads 59.5 from there.
  std::sscanf(date.c_str(), "%4d-%2d-%2dT%2d:%2d:%n", &utc.tm_year, &utc.tm_mon, &utc.tm_mday, &utc.tm_hour,
              &utc.tm_min, &secondsAt);
  double seconds = 0;
  const auto read = std::from_chars(date.data() + secondsAt, date.data() + date.size(), seconds);
  // from_chars also accepts "inf" and "nan", which are no seconds.
  if (secondsAt == 0 || read.ec != std::errc() || !std::isfinite(seconds)) return std::nullopt;
  utc.tm_year -= kTmFirstYear;
  utc.tm_mon -= 1;
  return static_cast<double>(timegm(&utc)) + seconds;
}

}  // namespace Networking
