#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "protocol/json.h"

namespace Quorin::IO {

/// Text and JSON files, by a plain path or by a "file://", "http://" or "https://" address.
class FileSystem {
 public:
  /// Throws when it cannot be read.
  static std::string ReadAllText(const std::string& filePath) { return ReadAllTextOnAndroid(filePath); }
  static std::string ReadAllTextOnAndroid(const std::string& filePath);
  static bool Exists(const std::string& path);
  /// The names in the folder's index file, "levels.txt", where "|" separates them.
  static std::vector<std::string> GetFileNames(const std::string& path);

  /// Nothing for an empty file, or one that does not hold a T.
  template <class T>
  static std::optional<T> Load(const std::string& filePath) {
    const std::string text = ReadAllText(filePath);
    try {
      return protocol::ReadPlainJson(text).get<T>();
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  /// Creates the file's folder if it is missing.
  template <class T>
  static void Save(const std::string& filePath, const T& value) {
    SaveText(filePath, nlohmann::json(value).dump());
  }

 private:
  static void SaveText(const std::string& filePath, const std::string& text);
};

}  // namespace Quorin::IO
