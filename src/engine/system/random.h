#pragma once

#include <cstdint>

namespace engine {

/// A seeded source of chance that gives the same draws on every machine. Rules take one as a parameter.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state(seed) {}

  /// The source that the running game draws from.
  static Random& Game();
  /// A second source for sparkle and decoration, so that they never change how a round goes.
  static Random& Cosmetic();

  /// From `min` up to but not including `max`; `min` when that range is empty.
  int Range(int min, int max);
  /// From `min` to `max`, both included.
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// From 0 to 1, both included.
  float Value();
  std::uint64_t Next();

 private:
  std::uint64_t state;
};

}  // namespace engine
