#pragma once

#include <cstdint>
#include <string>

/// Reads a player record of the older backend, as a developer pastes it, and shows what it holds.
class GSPlayerAnalyzer {
 public:
  /// The older backend's player record; keys that are missing or of another type stay empty or 0.
  struct GSPlayer {
    struct Currencies {
      std::int64_t COINS = 0, FLOWERS = 0;
    };
    struct ScriptData {
      std::int32_t level = 0, xp = 0;
    };

    std::string id;
    std::string displayName;
    Currencies currencies;
    ScriptData scriptData;
  };

  /// Parses `JsonString` into `player`. Text that is no JSON object leaves the record empty and says why.
  bool Start();
  /// The record, one field a line.
  std::string Describe() const;

  std::string JsonString;
  GSPlayer player;
  std::string failure;
};
