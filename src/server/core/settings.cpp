#include "server/core/settings.h"

#include <fmt/core.h>

#include <stdexcept>

#include "server/core/fields.h"
#include "server/core/files.h"

namespace server {
namespace {

constexpr const char* kSettingsFile = "/settings.json";

Json ReadObject(const std::string& path) {
  try {
    Json value = Json::parse(ReadFile(path));
    if (!value.is_object()) throw std::runtime_error(path + ": line 1: the document must be a JSON object");
    return value;
  } catch (const Json::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
  }
}

/// The JSON merge patch that turns `from` into `to`.
Json MergePatchBetween(const Json& from, const Json& to) {
  if (!from.is_object() || !to.is_object()) return to;
  Json patch = Json::object();
  for (const auto& [key, value] : from.items()) {
    if (!to.contains(key)) patch[key] = nullptr;
  }
  for (const auto& [key, value] : to.items()) {
    if (!from.contains(key)) {
      patch[key] = value;
    } else if (from[key] != value) {
      patch[key] = MergePatchBetween(from[key], value);
    }
  }
  return patch;
}

}  // namespace

Settings::Settings(const std::string& defaultsDir, const std::string& dataDir, Log log)
    : overridesPath(dataDir + kSettingsFile),
      log(std::move(log)),
      defaults(ReadObject(defaultsDir + kSettingsFile)),
      document(defaults) {
  for (const std::string& path : ListFiles(defaultsDir, ".json")) {
    if (path.ends_with(kSettingsFile)) continue;
    const Json file = ReadObject(path);
    catalogs[file.value("CatalogVersion", path)] = file.value("Catalog", Json::array());
  }
  Refresh();
}

void Settings::Refresh() {
  std::string stamp = FileStamp(overridesPath);
  if (stamp == overridesStamp) return;
  overridesStamp = std::move(stamp);
  try {
    Json merged = defaults;
    if (!overridesStamp.empty()) merged.merge_patch(ReadObject(overridesPath));
    document = std::move(merged);
  } catch (const std::runtime_error& error) {
    log(fmt::format("Keeping the last good settings. {}", error.what()));
  }
}

void Settings::Set(std::string_view pointer, std::string_view value) {
  Refresh();
  Json changed = document;
  try {
    changed[Json::json_pointer(std::string(pointer))] = Json::parse(value);
  } catch (const Json::exception& error) {
    throw std::runtime_error(fmt::format("Cannot set {}: {}", pointer, error.what()));
  }
  if (!changed.is_object()) throw std::runtime_error("The settings document must stay a JSON object.");
  ReplacePrivateFile(overridesPath, MergePatchBetween(defaults, changed).dump(2) + "\n");
  overridesStamp.clear();
  Refresh();
}

const Json& Settings::At(const std::string& pointer) const {
  static const Json kNone;
  const Json::json_pointer path(pointer);
  return document.contains(path) ? document[path] : kNone;
}

int Settings::Count(const std::string& pointer, int fallback) const {
  return AsInt(At(pointer), 0, kMaxInt).value_or(fallback);
}

}  // namespace server
