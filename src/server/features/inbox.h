#pragma once

#include <string>
#include <vector>

#include "server/core/call.h"

namespace server {

/// A message for a player's inbox, and what claiming it pays.
struct Letter {
  std::string title;
  std::string description;
  int coins = 0;
  int flowers = 0;
  /// Reward names; those that name a power-up pay one of it each time they appear.
  std::vector<std::string> items;
  /// How long it stays in the inbox.
  Time lifetime = 7 * kDay;
};

/// Reads a letter from its JSON form {title, description, coins?, flowers?, items?, days?}. A field that is
/// missing, of another kind or out of range throws a `Failure` that names it.
Letter ReadLetter(const Json& message);

/// Puts the letter into one player's inbox.
void SendLetter(Database& db, Time now, const std::string& player, const Letter& letter);

/// Puts the letter into every account's inbox, and returns how many that is.
int SendLetterToAll(Database& db, Time now, const Letter& letter);

/// Greets a new account with the settings' welcome message, if they have a readable one.
void SendWelcome(Call& call);

}  // namespace server
