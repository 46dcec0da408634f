/*
 * Turns times into calendar dates, and dates into the texts that the profile and analytics show.
 * Both routes go through DateOf, which knows no time zone.
 */
#include "player/profile/calendar.h"

#include <fmt/core.h>

#include <array>
#include <charconv>

#include "engine/system/time.h"

namespace {

constexpr int kYearZero = 1900;
constexpr int kDaysPerWeek = 7;
constexpr int kMillisecondsPerSecond = 1000;

std::tm DateOf(std::time_t seconds) {
  std::tm date{};
  gmtime_r(&seconds, &date);
  return date;
}

}  // namespace

std::string MembershipDate(std::string_view milliseconds) {
  constexpr std::array kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  long long time = 0;
  if (std::from_chars(milliseconds.begin(), milliseconds.end(), time).ec != std::errc()) return "";
  const std::tm date = DateOf(time / kMillisecondsPerSecond);
  return fmt::format("{} {},{:04}", kMonths.at(date.tm_mon), date.tm_mday, date.tm_year + kYearZero);
}

std::tm LocalDate() {
  // The offset is added before the conversion, so that the UTC fields of the shifted time read as
  // the local clock.
  return DateOf(static_cast<std::time_t>(engine::Time::UnixSeconds()) + engine::Time::LocalOffsetSeconds());
}

std::vector<std::pair<std::string, std::string>> CohortProperties(const std::tm& date) {
  // The day is counted within the year, from 1. March 5, 2021 gives day "64", week "09" (63 / 7),
  // month "03" and the cohort_date "20210364".
  const std::string day = std::to_string(date.tm_yday + 1);
  const std::string month = fmt::format("{:02}", date.tm_mon + 1);
  const std::string year = std::to_string(date.tm_year + kYearZero);
  return {{"cohort_day", day},
          {"cohort_week", fmt::format("{:02}", date.tm_yday / kDaysPerWeek)},
          {"cohort_month", month},
          {"cohort_year", year},
          {"cohort_date", year + month + day}};
}
