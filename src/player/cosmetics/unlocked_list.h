#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Reads a list such as "0,4,7", skipping what is not a number. It splits at the first 50 commas only.
std::vector<int> ParseUnlockedList(std::string_view text);

std::string FormatUnlockedList(const std::vector<int>& indexes);
