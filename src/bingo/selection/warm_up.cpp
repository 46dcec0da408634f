/*
 * Plans when simulated players arrive, one slot per second left, and holds the number rules of
 * online rounds.
 */
#include "bingo/selection/warm_up.h"

#include <algorithm>
#include <cmath>
#include "engine/system/random.h"

namespace {

constexpr int kQuietTicks = 5;
constexpr int kShortestPlannedWarmUp = 7;
constexpr float kBingosPerPlayer = 0.8F;

}  // namespace

ArrivalPlan::ArrivalPlan(int secondsLeft, int players, engine::Random& random) {
  // The plan stays empty, so At gives 0 throughout.
  if (secondsLeft < kShortestPlannedWarmUp) return;
  const int ticks = secondsLeft - kQuietTicks;
  // From 20 seconds there are 15 slots, for seconds 14 to 0; seconds 19 to 15 stay quiet.
  aiPlayersToAddAtSecond.resize(ticks);
  for (int player = 0; player < players; ++player) ++aiPlayersToAddAtSecond[random.Range(0, ticks)];
}

int ArrivalPlan::At(int secondsLeft) const {
  return secondsLeft >= 0 && secondsLeft < std::ssize(aiPlayersToAddAtSecond)
             ? aiPlayersToAddAtSecond[secondsLeft]
             : 0;
}

// Rounds to the nearest: 7 players give 5.6, so 6 bingos.
int OnlineBingoCount(int players) { return static_cast<int>(std::lround(float(players) * kBingosPerPlayer)); }

bool AreValidCalls(const std::vector<int>& calls) {
  return std::ranges::all_of(calls, [](int number) { return number >= 1 && number <= kHighestCall; });
}
