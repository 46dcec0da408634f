#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "protocol/json.h"
#include "server/server.h"

namespace server {

using protocol::Json;

/// The documents that tune the game: the settings, with the operator's file over the defaults, and the
/// catalogues. The operator may remove or mistype any key, so the readers fall back and never throw.
class Settings {
 public:
  /// Throws when a default document is missing or broken; a broken operator's file is only logged.
  Settings(const std::string& defaultsDir, const std::string& dataDir, Log log);

  /// Reads the operator's file again if it has changed.
  void Refresh();

  /// See `Server::SetSetting`.
  void Set(std::string_view pointer, std::string_view value);

  const Json& Document() const { return document; }

  /// Tells the operator of something to mend in the files that the server reads.
  void Warn(const std::string& line) const { log(line); }

  /// The folder of the default documents, beside which the shipped content files lie.
  const std::string& DefaultsDir() const { return defaultsDir; }
  /// The operator's folder, whose content files come before the shipped ones.
  const std::string& DataDir() const { return dataDir; }

  /// The value at a JSON pointer; null when there is none.
  const Json& At(const std::string& pointer) const;

  /// The integer of 0 or more at a JSON pointer, or `fallback`.
  int Count(const std::string& pointer, int fallback) const;

  /// The entries of the catalogue file with that "CatalogVersion", which must be among the defaults.
  const Json& Catalog(const std::string& version) const { return catalogs.at(version); }

 private:
  std::string defaultsDir, dataDir;
  std::string overridesPath;
  std::string overridesStamp;
  Log log;
  Json defaults;
  Json document;
  std::map<std::string, Json> catalogs;
};

}  // namespace server
