/*
 * Creates folders and files that only their owner can use, replaces and reads whole files, and
 * tells by a stamp whether a file has changed.
 */
#include "server/core/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace server {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowLastError(std::string_view action, const std::string& path) {
  throw std::system_error(errno, std::generic_category(), fmt::format("Cannot {} {}", action, path));
}

}  // namespace

void CreatePrivateFolder(const std::string& path) {
  std::error_code error;
  // Permissions are set only on a folder made just now; one that already existed keeps its own.
  if (fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
  if (error) throw std::system_error(error, "Cannot create the folder " + path);
}

void CreatePrivateFile(const std::string& path) {
  // An existing file is never opened: closing it would drop the locks that SQLite holds on it.
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file >= 0) {
    ::close(file);
  } else if (errno != EEXIST) {
    ThrowLastError("create", path);
  }
}

void ReplacePrivateFile(const std::string& path, std::string_view text) {
  const std::string draft = path + ".new";
  // Made first so that the text is never in a file with wider permissions; the stream then empties
  // and fills it.
  CreatePrivateFile(draft);
  std::ofstream stream(draft, std::ios::binary);
  stream << text;
  stream.close();
  // Checked after closing, since buffered bytes may fail to be written only then. The old file
  // stays untouched until the rename.
  if (!stream) ThrowLastError("write", draft);
  fs::rename(draft, path);
}

std::string ReadFile(const std::string& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) ThrowLastError("read", path);
  return {std::istreambuf_iterator<char>(stream), {}};
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension) {
  std::vector<std::string> paths;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == extension) paths.push_back(entry.path());
  }
  return paths;
}

std::string FileStamp(const std::string& path) {
  struct stat status = {};
  if (::stat(path.c_str(), &status) != 0) return {};
  // A replacement by rename brings another inode and a change in place moves the change time, so
  // comparing stamps shows either.
  return fmt::format("{} {} {}.{}", status.st_ino, status.st_size, status.st_ctim.tv_sec,
                     status.st_ctim.tv_nsec);
}

}  // namespace server
