/*
 * Trims a typed name and tests it for bad words first, then for length, so a text that fails both
 * gets the first error.
 */
#include "player/profile/name_rules.h"

#include "engine/graphics/rich_text.h"
#include "engine/loading/values.h"
#include "platform/profanity/profanity_filter.h"

namespace {

constexpr size_t kFewestCharacters = 3;

}  // namespace

CheckedName CheckName(std::string_view typed, const platform::ProfanityFilter& filter) {
  const std::string name(engine::Trimmed(typed));
  if (filter.Contains(typed)) return {name, "*No bad words are allowed."};
  // Counts characters, not bytes: "éé" takes four bytes and is still too short.
  if (engine::DecodeUtf8(name).size() < kFewestCharacters) {
    return {name, "*Name must be at least 3 characters long."};
  }
  return {name, ""};
}
