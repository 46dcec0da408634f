#pragma once

#include <string>

namespace app {
class Driver;
}

/// What the server holds for the signed-in player.
struct ServerAccount {
  /// Asks the server; throws a PlayFailure when it does not answer.
  static ServerAccount Fetch(app::Driver& driver);
  /// Throws a PlayFailure unless the header shows these figures.
  void ExpectInHeader() const;
  std::string Describe() const;

  std::string userId;
  int coins = 0, flowers = 0, level = 0, xp = 0, powerups = 0;
  /// The saved progress of the hidden-object rooms, as JSON texts one after another.
  std::string hiddenObjects;
};
