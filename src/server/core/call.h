#pragma once

#include <memory>
#include <string>

#include "server/core/chance.h"
#include "server/core/database.h"
#include "server/core/failure.h"
#include "server/core/fields.h"
#include "server/core/settings.h"
#include "server/server.h"

namespace server {

struct FunctionTable;

inline constexpr Time kSecond = 1000;
inline constexpr Time kDay = kSecond * 60 * 60 * 24;

/// All that a server function works with, for the length of one call.
struct Call {
  Fields params;
  /// The ticket's player; empty for a function that needs no ticket.
  std::string player;
  Time now;
  Database& db;
  const Settings& settings;
  Chance& chance;
  const FunctionTable& table;
  /// What the function's `prepare` left for it; empty when nothing was prepared.
  std::string prepared;
  /// Set by a function that writes its whole answer's text itself, such as one held once and shared between
  /// answers; what the function returns is then ignored. Only a function that changes nothing sets it.
  std::shared_ptr<const std::string> sharedAnswer;

  /// The player's stored document of that name; an empty object until one is saved, and after a reset.
  Json Load(const std::string& name) const;
  void Save(const std::string& name, const Json& document);

  /// Refuses the call when `fields` names, under `key`, anybody but the ticket's player.
  void RequireSelf(const Fields& fields, std::string_view key) const;
};

}  // namespace server
