/*
 * Compares the whole text, case included, with the two constant kinds, so a longer text that
 * merely contains one finds nothing.
 */
#include "events/event_kinds.h"

std::optional<EventKindInfo> KindByName(std::string_view name) {
  for (const EventKindInfo& kind : {kClickerKind, kCocktailKind}) {
    if (kind.fixedName == name) return kind;
  }
  return std::nullopt;
}

std::optional<EventKindInfo> KindByType(std::string_view typeText) {
  for (const EventKindInfo& kind : {kClickerKind, kCocktailKind}) {
    if (kind.typeText == typeText) return kind;
  }
  return std::nullopt;
}
