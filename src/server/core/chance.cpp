/*
 * Numbers and ids come from one Mersenne Twister, so each draw of either kind moves the other
 * along: a seed repeats its results only if the draws are made in the same order.
 */
#include "server/core/chance.h"

#include <fmt/core.h>

#include <random>

namespace server {
namespace {

std::uint64_t SystemSeed() {
  std::random_device device;
  return std::uniform_int_distribution<std::uint64_t>()(device);
}

}  // namespace

struct Chance::Generator : std::mt19937_64 {
  using std::mt19937_64::mt19937_64;
};

Chance::Chance(std::optional<std::uint64_t> seed)
    : generator(std::make_unique<Generator>(seed ? *seed : SystemSeed())) {}

Chance::~Chance() = default;

std::size_t Chance::Below(std::size_t count) {
  return std::uniform_int_distribution<std::size_t>(0, count - 1)(*generator);
}

std::string Chance::NewId() { return fmt::format("{:016X}", (*generator)()); }

}  // namespace server
