#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/documents/network_data.h"

/// The player's progress in one clicker event; its server form has the same five keys.
struct ClickerUserData {
  bool isCompleted = false;
  int tool = 0;
  int round = 0;
  /// Ids of the tiles of the current board that are open.
  std::vector<int> tiles;
  /// The reward kind dealt to each tile of the current board, by tile id.
  std::vector<int> rewards;
  /// The latest purchases whose tools this document holds, so that a save whose answer was lost cannot
  /// deliver them twice.
  std::vector<std::string> orders;

  /// {"tool", "round", "tiles", "rewards", "isCompleted"}.
  Networking::NetworkRequestData ToDocument() const;
  /// Nothing when "tool", "round" or "isCompleted" is missing; a missing "tiles" or "rewards" reads as empty.
  static std::optional<ClickerUserData> FromDocument(const Networking::NetworkData& document);
};

/// The player's progress in one cocktail event. Key "round" maps to `currentRound`.
struct CocktailUserData {
  int tool = 0;
  bool isCompleted = false;
  int currentRound = 0;
  int currentCocktail = 0;
  std::vector<int> cocktailProgress{0, 0, 0};
  std::vector<int> cocktailFill{0, 0, 0};

  /// {"tool", "round", "currentCocktail", "cocktailProgress", "cocktailFill", "isCompleted"}.
  Networking::NetworkRequestData ToDocument() const;
  /// Nothing when "tool" or "round" is missing. The lists are padded or cut to three, and an out-of-range
  /// cocktail becomes 0; the round is checked against the table by the game, which knows its length.
  static std::optional<CocktailUserData> FromDocument(const Networking::NetworkData& document);
};

/// What a clicker scene keeps of the player's progress.
struct EventUserProgressData {
  ClickerUserData userEventProgress;
  CocktailUserData userCocktailEventProgress;
};
