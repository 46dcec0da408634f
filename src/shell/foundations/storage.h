#pragma once

#include <string>

namespace Quorin::Utilities {

/// Texts kept one to a file in the data folder. A failure is logged as an exception and goes no further.
class Storage {
 public:
  /// Empty when nothing is stored.
  static std::string GetValue(const std::string& key);
  static void SetValue(const std::string& key, const std::string& value);
  static void DeleteValue(const std::string& key);
  static std::string GetPath(const std::string& key);
};

}  // namespace Quorin::Utilities
