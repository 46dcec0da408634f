#include "player/profile/name_rules.h"

#include <algorithm>

#include "platform/profanity/profanity_filter.h"

namespace {

constexpr int kFewestCharacters = 3;

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// In UTF-8, every byte but the first of a character starts with the bits 10.
bool StartsACharacter(char byte) { return (byte & 0xC0) != 0x80; }

}  // namespace

CheckedName CheckName(std::string_view typed, const platform::ProfanityFilter& filter) {
  const std::string name(Trimmed(typed));
  if (filter.Contains(typed)) return {name, "*No bad words are allowed."};
  if (std::ranges::count_if(name, StartsACharacter) < kFewestCharacters) {
    return {name, "*Name must be at least 3 characters long."};
  }
  return {name, ""};
}
