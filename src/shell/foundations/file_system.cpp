/*
 * Reads text from a local path or a web address through one shared fetch, which picks the source
 * by the address's scheme, and writes text to local files.
 */
#include "shell/foundations/file_system.h"

#include <filesystem>

#include "engine/system/files.h"
#include "engine/system/services.h"
#include "platform/http/http.h"

namespace Quorin::IO {
namespace {

std::optional<std::string> Fetch(const std::string& path) {
  constexpr std::string_view kFileScheme = "file://";
  if (path.starts_with(kFileScheme)) return engine::Files::Read(path.substr(kFileScheme.size()));
  if (path.find("://") == std::string::npos) return engine::Files::Read(path);
  platform::Download download = engine::Services::Get<platform::Http>().GetNow(path);
  return download.Ok() ? std::optional(std::move(download.body)) : std::nullopt;
}

}  // namespace

std::string FileSystem::ReadAllTextOnAndroid(const std::string& filePath) {
  if (std::optional<std::string> text = Fetch(filePath)) return *text;
  throw std::runtime_error("Cannot read " + filePath);
}

// Reads the whole text to find out, so for a web address this costs a full download.
bool FileSystem::Exists(const std::string& path) { return Fetch(path).has_value(); }

std::vector<std::string> FileSystem::GetFileNames(const std::string& path) {
  // Starting with one name makes "a|b" give two names, and an empty index one empty name.
  std::vector<std::string> names(1);
  for (const char character : ReadAllText(path + "/levels.txt")) {
    if (character == '|')
      names.emplace_back();
    else
      names.back() += character;
  }
  return names;
}

void FileSystem::SaveText(const std::string& filePath, const std::string& text) {
  // A bare file name has an empty parent path; absolute() gives it the working folder.
  std::filesystem::create_directories(std::filesystem::absolute(filePath).parent_path());
  engine::Files::Write(filePath, text);
}

}  // namespace Quorin::IO
