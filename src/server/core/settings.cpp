#include "server/core/settings.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "server/core/fields.h"
#include "server/core/files.h"

namespace server {
namespace {

constexpr const char* kSettingsFile = "/settings.json";

Json ReadObject(const std::string& path) {
  try {
    Json value = protocol::ReadJson(ReadFile(path));
    if (!value.is_object()) throw std::runtime_error(path + ": line 1: the document must be a JSON object");
    return value;
  } catch (const protocol::JsonError& error) {
    throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
  }
}

/// The keys that every game waits for at sign-in: without them, it asks for the settings again and again.
constexpr std::array kNeededKeys = {"todayRewards", "dailyLoginRewards"};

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

const char* KindOf(const Json& value) {
  if (value.is_object()) return "an object";
  if (value.is_array()) return "a list";
  if (value.is_string()) return "a text";
  if (value.is_boolean()) return "true or false";
  return value.is_number() ? "a number" : "null";
}

/// Puts the default back where the operator's document holds another kind of value than the defaults, and
/// names each such key in `refused`: a reader that finds a list in place of an object has nothing to fall
/// back on. The items of a list are held to the kind of the defaults' items, when those share one.
void RefuseOtherKinds(const Json& defaults, Json& given, const std::string& path,
                      std::vector<std::string>& refused) {
  if (defaults.is_null()) return;
  const std::string_view kind = KindOf(defaults);
  if (kind != KindOf(given)) {
    refused.push_back(fmt::format("\"{}\" must be {}, not {}", path, kind, KindOf(given)));
    given = defaults;
    return;
  }
  if (defaults.is_object()) {
    for (auto& [key, value] : given.items()) {
      if (defaults.contains(key))
        RefuseOtherKinds(defaults[key], value, path.empty() ? key : path + "/" + key, refused);
    }
    return;
  }
  if (!defaults.is_array() || defaults.empty()) return;
  const std::string_view itemKind = KindOf(defaults.front());
  for (const Json& item : defaults) {
    if (KindOf(item) != itemKind) return;
  }
  for (const Json& item : given) {
    if (KindOf(item) == itemKind) continue;
    refused.push_back(
        fmt::format("the items of \"{}\" must each be {}, not {}", path, itemKind, KindOf(item)));
    given = defaults;
    return;
  }
}

}  // namespace

Settings::Settings(const std::string& defaultsDir, const std::string& dataDir, Log log)
    : defaultsDir(defaultsDir),
      dataDir(dataDir),
      overridesPath(dataDir + kSettingsFile),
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
    std::vector<std::string> refused;
    RefuseOtherKinds(defaults, merged, "", refused);
    for (const std::string& key : refused) log(fmt::format("{}: {}; the default holds.", overridesPath, key));
    // Removing one may be meant, to hold the games back, so it is only named.
    for (const char* needed : kNeededKeys) {
      if (merged.contains(needed)) continue;
      log(fmt::format("{}: \"{}\" is missing, and every game waits for it at sign-in.", overridesPath,
                      needed));
    }
    document = std::move(merged);
  } catch (const std::runtime_error& error) {
    log(fmt::format("Keeping the last good settings. {}", error.what()));
  }
}

void Settings::Set(std::string_view pointer, std::string_view value) {
  Refresh();
  Json changed = document;
  try {
    changed[Json::json_pointer(std::string(pointer))] = protocol::ReadJson(value);
  } catch (const std::exception& error) {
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
