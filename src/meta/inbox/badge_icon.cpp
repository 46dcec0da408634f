/*
 * Keeps no number beside the text: SetCount writes it there and Count parses it back, so the two
 * cannot drift apart.
 */
#include "meta/inbox/badge_icon.h"

#include <charconv>

#include "engine/loading/registration.h"
#include "engine/ui/text.h"

namespace {
const engine::Registration<BadgeIcon> kRegistration("BadgeIcon");
}  // namespace

int BadgeIcon::Count() const {
  const std::string& text = _text->GetText();
  int count = 0;
  std::from_chars(text.data(), text.data() + text.size(), count);
  return count;
}

void BadgeIcon::SetCount(int count) { _text->SetNumber(count); }
