#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The server's file operations. Each throws `std::runtime_error` with a message that names the path.
namespace server {

/// Creates the folder, for its owner alone, unless it exists.
void CreatePrivateFolder(const std::string& path);

/// Creates an empty file, for its owner alone, unless it exists.
void CreatePrivateFile(const std::string& path);

/// Replaces the file in one step, so that a reader never sees half of it.
void ReplacePrivateFile(const std::string& path, std::string_view text);

std::string ReadFile(const std::string& path);

/// The paths of a folder's files that end in `extension`.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension);

/// A text that changes whenever the file does; empty when there is no such file. Never throws.
std::string FileStamp(const std::string& path);

}  // namespace server
