#pragma once

#include <string>
#include <utility>

/// A translation key, and what takes the place of the "{0}" in its translation.
struct Phrase {
  Phrase(const char* key) : key(key) {}
  Phrase(std::string key, std::string value = {}) : key(std::move(key)), value(std::move(value)) {}
  Phrase(std::string key, int number) : Phrase(std::move(key), std::to_string(number)) {}

  std::string key, value;
};
