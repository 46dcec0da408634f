#pragma once

#include <string>
#include <vector>

namespace engine {
class Random;
}
struct SessionProperties;

/// How many bingos the simulated opponents make after each call: a third of them before the middle of the
/// round, the rest after it, and always one on the last call.
std::vector<int> ScheduleOpponentBingos(const SessionProperties& round, engine::Random& random);

/// The parts that opponents' names are made of.
struct OpponentNames {
  /// A first name and a surname; an empty list leaves its part empty.
  std::string Draw(engine::Random& random) const;

  std::vector<std::string> maleNames, femaleNames, surnames;
};
