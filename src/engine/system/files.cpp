/*
 * Resolves the shipped and data folders and does whole-file work through POSIX descriptors. Write
 * goes through a draft and a rename, while SetAside moves a damaged file out of the way under a
 * free name. CappedFile keeps one descriptor open for appending and tracks the size itself.
 */
#include "engine/system/files.h"

#include <SDL_filesystem.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <filesystem>
#include <memory>

#include "engine/system/log.h"
#include "engine/system/time.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr int kOwnerOnly = 0600;

std::string TakeSdlText(char* text) {
  // Takes ownership of the text, which SDL allocated; null becomes an empty string.
  const std::unique_ptr<char, decltype(&SDL_free)> owned(text, &SDL_free);
  return text ? text : "";
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    // write may accept only part of the bytes, so the rest is offered again until none is left.
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

std::string Files::Asset(std::string_view name) {
  static const fs::path folder =
      fs::path(TakeSdlText(SDL_GetBasePath()) + "../share/plumvale").lexically_normal();
  return folder / name;
}

std::string Files::Data(std::string_view name) {
  return name.empty() ? fs::path(dataFolder) : fs::path(dataFolder) / name;
}

std::string Files::DefaultDataFolder(const char* application) {
  return TakeSdlText(SDL_GetPrefPath("", application));
}

bool Files::Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

void Files::SetAside(const std::string& path, const std::string& why) {
  const auto seconds = static_cast<std::time_t>(Time::UnixSeconds());
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  // The sample text sizes the buffer: 15 characters and the terminating zero.
  std::array<char, sizeof "20261229-071500"> stamp{};
  std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S", &utc);
  std::string aside = path + ".damaged-" + stamp.data();
  // Two files set aside within the same second get different names: the second ends in "-2".
  // Without this, the rename would replace the first.
  for (int another = 2; Exists(aside); ++another)
    aside = path + ".damaged-" + stamp.data() + "-" + std::to_string(another);
  std::error_code failure;
  fs::rename(path, aside, failure);
  if (failure) {
    return Log::Error(path + " is damaged (" + why + "), and could not be set aside: " + failure.message());
  }
  Log::Error(path + " is damaged (" + why + "); it was set aside as " + aside);
}

std::optional<std::string> Files::Read(const std::string& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  std::string bytes;
  std::array<char, 16384> block;
  ssize_t count = 0;
  while ((count = read(descriptor, block.data(), block.size())) > 0) bytes.append(block.data(), count);
  close(descriptor);
  // A count of 0 means the end was reached. A negative one is a read error, and the part read so
  // far is dropped rather than returned as the whole file.
  return count == 0 ? std::optional(std::move(bytes)) : std::nullopt;
}

void Files::Write(const std::string& path, std::string_view bytes) {
  const std::string draft = path + ".new";
  const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly);
  // The data is flushed before the rename, so the final name does not come to point at bytes that
  // never reached the disk.
  const bool written = descriptor >= 0 && WriteAll(descriptor, bytes) && fdatasync(descriptor) == 0;
  // Saved before close, which may overwrite errno.
  const std::error_code reason(errno, std::generic_category());
  if (descriptor >= 0) close(descriptor);
  if (!written) throw fs::filesystem_error("cannot write", path, reason);
  fs::rename(draft, path);
}

std::vector<std::string> Files::List(const std::string& folder) {
  std::vector<std::string> names;
  // With an error code, a missing folder gives an empty list instead of an exception.
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(folder, missing)) {
    if (std::string name = entry.path().filename(); !name.starts_with('.')) names.push_back(std::move(name));
  }
  std::ranges::sort(names);
  return names;
}

CappedFile::CappedFile(std::string path, long limitBytes) : path(std::move(path)), limit(limitBytes) {
  Open();
}

CappedFile::~CappedFile() { close(descriptor); }

void CappedFile::Open() {
  descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kOwnerOnly);
  // Counts what earlier runs left in the file towards the limit.
  size = lseek(descriptor, 0, SEEK_END);
}

void CappedFile::AppendLine(std::string_view line) {
  // Tested before writing, so the last line may pass the limit: at size 99 of 100, a 20-character
  // line makes 120, and the next call starts a new file. The rename replaces any earlier ".old".
  if (size >= limit) {
    close(descriptor);
    std::rename(path.c_str(), (path + ".old").c_str());
    Open();
  }
  if (WriteAll(descriptor, std::string(line) + '\n')) size += static_cast<long>(line.size()) + 1;
}

}  // namespace engine
