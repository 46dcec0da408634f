#pragma once

#include <string>

/// What the analytics events say about the player. Before the login these are the starting values.
struct PlayerFacts {
  static PlayerFacts Current();

  std::string userId;
  bool admin = false;
  int level = 0;
  int roundsPlayed = 0;
  int coins = 0;
  int flowers = 0;
  int powerups = 0;
};
