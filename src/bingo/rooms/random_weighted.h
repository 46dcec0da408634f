#pragma once

#include <vector>

#include "engine/system/random.h"

/// A number and its probability, from 0 to 1.
struct WeightedNumber {
  int number = 0;
  float percentage = 0;
};

namespace RandomWeighted {

/// A number from `min` to `max`, both included; those that the table does not list share what it leaves.
/// A reversed range or a table that sums to more than 1 logs an error and gives -1.
int PickRandom(int min, int max, const std::vector<WeightedNumber>& weightTable,
               engine::Random& random = engine::Random::Game());
bool ContainsNumber(const std::vector<WeightedNumber>& weightedNumbers, int num);
/// 0 for a number that is not listed.
float GetWeight(const std::vector<WeightedNumber>& weightedNumbers, int num);

}  // namespace RandomWeighted
