#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// "Mar 5,2021" for a time in milliseconds since 1970, in UTC; empty unless the text is such a number.
std::string MembershipDate(std::string_view milliseconds);

/// The player's wall clock.
std::tm LocalDate();

/// The analytics properties that group the players who first opened the game on that date.
std::vector<std::pair<std::string, std::string>> CohortProperties(const std::tm& date);
