/*
 * Deals a card's numbers and finds which ways a set of daubs completes. CompleteWays expands each
 * way through WaySlots, which builds the straight lines from a first slot and a step.
 */
#include "bingo/cards/card_rules.h"

#include <algorithm>

#include "shell/foundations/z_helper.h"

namespace card_rules {
namespace {

constexpr int kFirstRowWay = 5;
constexpr int kFallingDiagonalWay = 10;
constexpr int kRisingDiagonalWay = 11;

std::vector<int> Line(int first, int step) {
  std::vector<int> slots;
  for (int i = 0; i < kSide; ++i) slots.push_back(first + i * step);
  return slots;
}

}  // namespace

std::string LetterName(int letter) { return ZHelper::GetLetterName(letter); }

std::vector<int> DealNumbers(int totalValues, engine::Random& random) {
  // With 75 values each column spans 15, so column 2 draws from 1 to 15 and adds 30, giving 31 to
  // 45.
  const int perColumn = totalValues / kSide;
  std::vector<int> numbers;
  for (int column = 0; column < kSide; ++column) {
    for (const int value : ZHelper::RandomizeWithoutRepeat(1, perColumn + 1, kSide, random)) {
      numbers.push_back(value + perColumn * column);
    }
  }
  return numbers;
}

std::vector<int> WaySlots(int way) {
  if (way < kFirstRowWay) return Line(way * kSide, 1);
  if (way < kFallingDiagonalWay) return Line(way - kFirstRowWay, kSide);
  // One column on and one row down is a step of 6: slots 0, 6, 12, 18, 24.
  if (way == kFallingDiagonalWay) return Line(0, kSide + 1);
  // Starts at the foot of the first column and steps by 4: slots 4, 8, 12, 16, 20.
  if (way == kRisingDiagonalWay) return Line(kSide - 1, kSide - 1);
  return {0, kSide - 1, kSlots - kSide, kSlots - 1};
}

std::vector<int> CompleteWays(std::span<const int> daubedSlots) {
  const auto isDaubed = [&](int slot) { return std::ranges::count(daubedSlots, slot) > 0; };
  std::vector<int> ways;
  for (int way = 0; way < kWays; ++way) {
    if (std::ranges::all_of(WaySlots(way), isDaubed)) ways.push_back(way);
  }
  return ways;
}

}  // namespace card_rules
