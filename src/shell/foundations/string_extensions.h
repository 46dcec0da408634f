#pragma once

#include <string>

/// First-letter case changes, for ids and kind names; only ASCII letters change.
class StringExtensions {
 public:
  static std::string FirstCharToUpperCase(std::string text) { return Shifted(std::move(text), 'a', 'A'); }
  static std::string FirstCharToLowerCase(std::string text) { return Shifted(std::move(text), 'A', 'a'); }

 private:
  static std::string Shifted(std::string text, char from, char to) {
    if (text[0] >= from && text[0] <= from + ('z' - 'a')) text[0] = static_cast<char>(text[0] - from + to);
    return text;
  }
};
