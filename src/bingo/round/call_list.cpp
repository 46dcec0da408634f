/*
 * Draws the list of numbers for a round by three methods that differ in how far they favour the
 * player's cards. Each splits the numbers into pools or picks slots from the cards, then tops the
 * list up to the wanted length. All randomness comes from the generator passed in, and nothing is
 * kept between draws.
 */
#include "bingo/round/call_list.h"

#include <algorithm>
#include <array>

#include "bingo/cards/card_rules.h"
#include "engine/graphics/geometry.h"
#include "engine/system/holds.h"
#include "engine/system/random.h"
#include "shell/foundations/z_helper.h"

namespace call_list {
namespace {

using card_rules::kHighestNumber;
using card_rules::kSide;
using engine::Random;

constexpr std::array<std::array<int, kSide>, 3> kScatteredPatterns{
    {{0, 5, 6, 2, 23}, {15, 21, 8, 14, 16}, {22, 14, 19, 11, 7}}};

int Size(const auto& list) { return static_cast<int>(list.size()); }
using engine::Holds;

/// The numbers from 1 to 75 that pass the test.
std::vector<int> NumbersWhere(const auto& test) {
  std::vector<int> numbers;
  for (int number = 1; number <= kHighestNumber; ++number) {
    if (test(number)) numbers.push_back(number);
  }
  return numbers;
}

std::vector<int> NumbersOnCards(const Cards& cards, bool onCards) {
  return NumbersWhere([&](int number) {
    // With `onCards` false this gives the numbers that no card holds, which is all 75 when there
    // are no cards.
    return std::ranges::any_of(cards, [&](const auto& card) { return Holds(card, number); }) == onCards;
  });
}

/// Moves random numbers from the pool to the list, until the list is that long or the pool is empty.
void FillFrom(std::vector<int>& pool, std::vector<int>& list, int length, Random& random) {
  while (Size(list) < length && !pool.empty()) {
    const auto drawn = pool.begin() + random.Range(0, Size(pool));
    list.push_back(*drawn);
    // Erasing the drawn number is what keeps it from being drawn twice.
    pool.erase(drawn);
  }
}

/// Takes the cards in random order and lists the numbers of each one's drawn slots, while calls are wanted.
std::vector<int> PatternOnEachCard(Cards cards, int calls, Random& random,
                                   std::vector<int> (*drawSlots)(Random&)) {
  ZHelper::ShuffleList(cards, random);
  std::vector<int> list;
  for (const auto& card : cards) {
    // The length is checked before each card and not before each number, so a card begun at 9 of
    // 10 wanted calls can bring the list to 13 or 14.
    if (Size(list) >= calls) break;
    for (const int slot : drawSlots(random)) {
      // The centre needs no call, and a number shared with an earlier card is already listed.
      if (slot != card_rules::kCentreSlot && !Holds(list, card.at(slot))) list.push_back(card.at(slot));
    }
  }
  return list;
}

std::vector<int> DrawWay(Random& random) { return card_rules::WaySlots(random.Range(0, card_rules::kWays)); }

std::vector<int> DrawScatteredPattern(Random& random) {
  const auto& pattern = kScatteredPatterns.at(random.Range(0, Size(kScatteredPatterns)));
  return {pattern.begin(), pattern.end()};
}

}  // namespace

std::vector<int> Normal(const Cards& cards, int calls, float share, Random& random) {
  calls = std::min(calls, kHighestNumber);
  std::vector<int> onCards = NumbersOnCards(cards, true);
  std::vector<int> offCards = NumbersOnCards(cards, false);
  std::vector<int> list;
  // The product is cut to a whole number: 45 calls at a share of 0.5 take 22 from the cards.
  FillFrom(onCards, list, static_cast<int>(static_cast<float>(calls) * engine::Clamp01(share)), random);
  FillFrom(offCards, list, calls, random);
  // Has an effect only when the numbers off the cards ran out before the list was full.
  FillFrom(onCards, list, calls, random);
  ZHelper::ShuffleList(list, random);
  return list;
}

std::vector<int> Easy(const Cards& cards, int calls, Random& random) {
  // The list is not shuffled afterwards, so the completed lines come before the other numbers.
  std::vector<int> list = PatternOnEachCard(cards, calls, random, DrawWay);
  std::vector<int> others = NumbersWhere([&](int number) { return !Holds(list, number); });
  FillFrom(others, list, calls, random);
  return list;
}

std::vector<int> Hard(const Cards& cards, int calls, Random& random) {
  calls = std::min(calls, kHighestNumber);
  std::vector<int> list = PatternOnEachCard(cards, calls, random, DrawScatteredPattern);
  // This pool is never reduced, which is why its numbers can repeat. When the cards hold all 75
  // numbers it is empty, and the list stays shorter than asked.
  const std::vector<int> offCards = NumbersOnCards(cards, false);
  while (Size(list) < calls && !offCards.empty()) list.push_back(offCards[random.Range(0, Size(offCards))]);
  ZHelper::ShuffleList(list, random);
  return list;
}

}  // namespace call_list
