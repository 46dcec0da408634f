/*
 * Draws a number by walking the range and adding up weights until the sum reaches a random value.
 * From 1 to 4 with 2 listed at 0.4, the others get 0.2 each, and the sums run 0.2, 0.6, 0.8; a
 * draw of 0.5 gives 2.
 */
#include "bingo/rooms/random_weighted.h"

#include <algorithm>

#include "engine/system/log.h"

namespace RandomWeighted {
namespace {

constexpr float kTolerance = 0.001F;

}  // namespace

int PickRandom(int min, int max, const std::vector<WeightedNumber>& weightTable, engine::Random& random) {
  if (max < min) {
    engine::Log::Error("Minimum value is greater than maximum value!");
    return -1;
  }
  float listed = 0;
  for (const WeightedNumber& entry : weightTable) listed += entry.percentage;
  // The tolerance forgives rounding in the sum: 1.0005 passes and 1.01 does not.
  if (1 - listed < -kTolerance) {
    engine::Log::Error("The used weight table is greater than 1!");
    return -1;
  }

  const int unlistedCount = max - min + 1 - static_cast<int>(weightTable.size());
  // The floor of 1 avoids a division by zero when the table lists the whole range.
  const float unlistedWeight = (1 - listed) / static_cast<float>(std::max(unlistedCount, 1));
  const float drawn = random.Value();
  float total = 0;
  for (int number = min; number < max; ++number) {
    total += ContainsNumber(weightTable, number) ? GetWeight(weightTable, number) : unlistedWeight;
    if (total >= drawn) return number;
  }
  // The last number takes whatever is left, so rounding cannot leave a draw without a result.
  return max;
}

bool ContainsNumber(const std::vector<WeightedNumber>& weightedNumbers, int num) {
  return std::ranges::count(weightedNumbers, num, &WeightedNumber::number) > 0;
}

float GetWeight(const std::vector<WeightedNumber>& weightedNumbers, int num) {
  const auto found = std::ranges::find(weightedNumbers, num, &WeightedNumber::number);
  return found == weightedNumbers.end() ? 0 : found->percentage;
}

}  // namespace RandomWeighted
