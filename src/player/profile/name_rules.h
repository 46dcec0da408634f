#pragma once

#include <string>
#include <string_view>

namespace platform {
class ProfanityFilter;
}

/// What the name dialog makes of a typed text.
struct CheckedName {
  /// Without the blanks around it.
  std::string name;
  /// Untranslated; empty when the name will do.
  std::string error;
};

CheckedName CheckName(std::string_view typed, const platform::ProfanityFilter& filter);
