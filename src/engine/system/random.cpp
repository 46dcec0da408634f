#include "engine/system/random.h"

namespace engine {

// Seeded with 0 until the Runtime constructor assigns a source made from its settings.
Random& Random::Game() {
  static Random source(0);
  return source;
}

Random& Random::Cosmetic() {
  static Random source(0);
  return source;
}

// The SplitMix64 generator.
std::uint64_t Random::Next() {
  std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
  return mixed ^ mixed >> 31;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, because the span from -2000000000 to 2000000000 does not fit an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Value() {
  constexpr int kBits = 24;
  // The top 24 bits fit a float exactly; all ones give 16777215 / 16777215, which is 1.
  return static_cast<float>(Next() >> (64 - kBits)) / static_cast<float>((1 << kBits) - 1);
}

}  // namespace engine
