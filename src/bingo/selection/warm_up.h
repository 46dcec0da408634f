#pragma once

#include <vector>

namespace engine {
class Random;
}

/// When the simulated players of a waiting room arrive.
class ArrivalPlan {
 public:
  /// Nobody arrives.
  ArrivalPlan() = default;
  /// Spreads the players over the countdown, but for its first five ticks. Under seven seconds nobody
  /// arrives.
  ArrivalPlan(int secondsLeft, int players, engine::Random& random);

  /// The players who arrive as the countdown reaches `secondsLeft`.
  int At(int secondsLeft) const;

 private:
  std::vector<int> aiPlayersToAddAtSecond;
};

inline constexpr int kHighestCall = 75;

/// The bingos of an online round with that many real and simulated players.
int OnlineBingoCount(int players);
/// Whether a list that came from another player holds bingo numbers only.
bool AreValidCalls(const std::vector<int>& calls);
