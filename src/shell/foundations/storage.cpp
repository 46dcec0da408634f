/*
 * Maps each key to a file of its own and reads, writes or deletes it, turning failures into log
 * entries that the caller does not hear of.
 */
#include "shell/foundations/storage.h"

#include <cstdio>
#include <stdexcept>

#include "engine/system/files.h"
#include "engine/system/log.h"

namespace Quorin::Utilities {
namespace {

void LogFailure(const std::string& what) {
  engine::Log::Write({engine::LogLevel::Exception, what, "Storage"});
}

}  // namespace

std::string Storage::GetPath(const std::string& key) {
  return engine::Files::Data("keychain-" + key + ".dat");
}

std::string Storage::GetValue(const std::string& key) {
  const std::string path = GetPath(key);
  const std::optional<std::string> value = engine::Files::Read(path);
  // No value can mean a missing file, which is normal, or an unreadable one; only the second is
  // logged. The caller gets an empty text for both.
  if (!value && engine::Files::Exists(path)) LogFailure("cannot read " + path);
  return value.value_or("");
}

void Storage::SetValue(const std::string& key, const std::string& value) {
  try {
    engine::Files::Write(GetPath(key), value);
  } catch (const std::exception& failure) {
    LogFailure(failure.what());
  }
}

void Storage::DeleteValue(const std::string& key) {
  const std::string path = GetPath(key);
  // Deleting a key that has no file is not a failure.
  if (engine::Files::Exists(path) && std::remove(path.c_str()) != 0) LogFailure("cannot delete " + path);
}

}  // namespace Quorin::Utilities
