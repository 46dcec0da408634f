#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/system/files.h"

/// The names of the files under the folder whose bytes hold the text, in order.
inline std::vector<std::string> FilesHolding(const std::string& folder, const std::string& text) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string bytes = engine::Files::Read(entry.path().string()).value_or("");
    if (bytes.find(text) != std::string::npos) found.push_back(entry.path().filename().string());
  }
  std::ranges::sort(found);
  return found;
}
