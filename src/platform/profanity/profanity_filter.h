#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Finds bad words in a short text, whatever their case and accents.
class ProfanityFilter {
 public:
  /// The bits of a mask: which disguises the filter sees through.
  enum Disguise {
    /// Digits and signs that stand for letters, as in "sh1t".
    kLookalikes = 1,
    /// A word spelt with something between its letters.
    kSpacing = 2,
  };

  /// A source is a list in data/bad_words, one word a line. A word counts when it stands alone, so that
  /// innocent names that contain it pass; one that starts with "*" counts anywhere.
  ProfanityFilter(int mask, const std::vector<std::string>& sources);

  bool Contains(std::string_view text) const;

 private:
  bool IsBad(const std::string& word) const;

  int mask;
  std::vector<std::string> wholeWords, fragments;
};

}  // namespace platform
