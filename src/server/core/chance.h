#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace server {

/// The chance that a player can see: the same seed gives the same draws. Never use it for a secret.
class Chance {
 public:
  /// Without a seed it takes one from the system.
  explicit Chance(std::optional<std::uint64_t> seed);
  ~Chance();

  /// A number from 0 to `count` - 1; `count` is at least 1.
  std::size_t Below(std::size_t count);

  /// Sixteen hexadecimal digits.
  std::string NewId();

 private:
  struct Generator;
  std::unique_ptr<Generator> generator;
};

}  // namespace server
