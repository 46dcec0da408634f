/*
 * Converts clicker and cocktail progress to the server's documents and back. Both readers answer
 * none when a required field is missing and give other absent fields a default, so a document
 * without them still loads.
 */
#include "events/progress/event_progress.h"

using Networking::NetworkData;
using Networking::NetworkRequestData;

NetworkRequestData ClickerUserData::ToDocument() const {
  NetworkRequestData document;
  document.AddNumber("tool", tool)
      .AddNumber("round", round)
      .AddNumberList("tiles", tiles)
      .AddNumberList("rewards", rewards)
      .AddBoolean("isCompleted", isCompleted);
  // The key is left out while there are no orders; FromDocument reads its absence as an empty
  // list.
  if (!orders.empty()) document.AddStringList("orders", orders);
  return document;
}

std::optional<ClickerUserData> ClickerUserData::FromDocument(const NetworkData& document) {
  const std::optional<int> tool = document.GetInt("tool");
  const std::optional<int> round = document.GetInt("round");
  const std::optional<bool> completed = document.GetBoolean("isCompleted");
  // Unlike the cocktail reader, this one also requires isCompleted; a missing list merely counts
  // as empty.
  if (!tool || !round || !completed) return std::nullopt;
  ClickerUserData progress;
  progress.tool = *tool;
  progress.round = *round;
  progress.isCompleted = *completed;
  progress.tiles = document.GetIntList("tiles").value_or(std::vector<int>());
  progress.rewards = document.GetIntList("rewards").value_or(std::vector<int>());
  progress.orders = document.GetStringList("orders").value_or(std::vector<std::string>());
  return progress;
}

NetworkRequestData CocktailUserData::ToDocument() const {
  NetworkRequestData document;
  document.AddNumber("tool", tool)
      .AddNumber("round", currentRound)
      .AddNumber("currentCocktail", currentCocktail)
      .AddNumberList("cocktailProgress", cocktailProgress)
      .AddNumberList("cocktailFill", cocktailFill)
      .AddBoolean("isCompleted", isCompleted);
  return document;
}

std::optional<CocktailUserData> CocktailUserData::FromDocument(const NetworkData& document) {
  const std::optional<int> tool = document.GetInt("tool");
  const std::optional<int> round = document.GetInt("round");
  if (!tool || !round) return std::nullopt;
  CocktailUserData progress;
  progress.tool = *tool;
  progress.currentRound = *round;
  progress.isCompleted = document.GetBoolean("isCompleted").value_or(false);
  const int cocktail = document.GetInt("currentCocktail").value_or(0);
  // An index outside 0 to 2 falls back to the first cocktail: 3 and -1 both become 0.
  progress.currentCocktail = cocktail >= 0 && cocktail < 3 ? cocktail : 0;
  for (auto [key, list] : {std::pair{"cocktailProgress", &progress.cocktailProgress},
                           std::pair{"cocktailFill", &progress.cocktailFill}}) {
    *list = document.GetIntList(key).value_or(std::vector<int>());
    // Both lists end up with exactly three entries, whatever was read: {4} becomes {4, 0, 0}, and
    // {1, 2, 3, 4} becomes {1, 2, 3}.
    list->resize(3, 0);
  }
  return progress;
}
