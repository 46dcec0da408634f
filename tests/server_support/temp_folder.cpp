/*
 * Creates a uniquely named folder and deletes it on destruction, and finds the server's defaults
 * relative to the running binary.
 */
#include "server_support/temp_folder.h"

#include <cstdlib>
#include <filesystem>

namespace server_support {

namespace fs = std::filesystem;

TempFolder::TempFolder(const std::string& parent)
    : path((parent.empty() ? fs::temp_directory_path() : fs::path(parent)) / "plumvale-XXXXXX") {
  // mkdtemp overwrites the six X in path itself, so path holds the real name afterwards.
  if (!mkdtemp(path.data())) throw std::runtime_error("Cannot create " + path);
}

TempFolder::~TempFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

std::string DefaultsDir() {
  return fs::canonical("/proc/self/exe").parent_path() / "../share/plumvale/server";
}

}  // namespace server_support
