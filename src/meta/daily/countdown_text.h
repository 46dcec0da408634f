#pragma once

#include <string>

/// Such as "07:05:09". Parts of a second are dropped, and a time that has passed shows as zero.
std::string HoursMinutesSeconds(double seconds);
/// The same without the hours: "05:09".
std::string MinutesSeconds(double seconds);
