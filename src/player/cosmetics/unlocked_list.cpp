/*
 * Turns comma-separated text into a list of indexes and back, keeping the order and any
 * duplicates.
 */
#include "player/cosmetics/unlocked_list.h"

#include <charconv>

#include "engine/system/log.h"

namespace {

constexpr int kMostSeparators = 50;

// The number must fill the whole piece: "12" is added, while "12a", " 12" and an empty piece add
// nothing.
void AppendIfNumber(std::string_view text, std::vector<int>& indexes) {
  int index = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), index);
  if (error == std::errc() && end == text.end()) indexes.push_back(index);
}

}  // namespace

std::vector<int> ParseUnlockedList(std::string_view text) {
  std::vector<int> indexes;
  int separators = 0;
  for (size_t comma = text.find(','); comma != std::string_view::npos; comma = text.find(',')) {
    AppendIfNumber(text.substr(0, comma), indexes);
    text.remove_prefix(comma + 1);
    // What follows the 50th comma is read as one piece, so a list yields at most 51 numbers.
    if (++separators == kMostSeparators) {
      engine::Log::Info("AAAAAAAAAAAH");
      break;
    }
  }
  AppendIfNumber(text, indexes);
  return indexes;
}

std::string FormatUnlockedList(const std::vector<int>& indexes) {
  std::string text;
  for (const int index : indexes) text += (text.empty() ? "" : ",") + std::to_string(index);
  return text;
}
