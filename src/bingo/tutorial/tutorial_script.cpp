/*
 * Builds the round's two cards and its order of calls from constants, so the round deals and calls
 * alike each time.
 */
#include "bingo/tutorial/tutorial_script.h"

namespace tutorial_script {
namespace {

constexpr int kSide = 5;
constexpr int kNumbersPerLetter = 15;

/// Five numbers in a row under each letter, from `first` under B.
std::vector<int> NumbersFrom(int first) {
  std::vector<int> numbers;
  for (int slot = 0; slot < kSide * kSide; ++slot) {
    // Slot 12 of the first card gets 1 + 2 * 15 + 2 = 33.
    numbers.push_back(first + slot / kSide * kNumbersPerLetter + slot % kSide);
  }
  return numbers;
}

}  // namespace

std::vector<Card> Cards() {
  return {
      {.numbers = NumbersFrom(1), .slotsToBeCalled = {0, 3, 21, 10, 11, 12, 13, 14, 16}, .initialDaubs = {}},
      {.numbers = NumbersFrom(6), .slotsToBeCalled = {0, 2, 4, 6, 9, 15, 18}, .initialDaubs = {12, 24}}};
}

std::vector<int> Calls() {
  // Must hold the numbers of all the slots listed to be called in Cards: slot 18 of the second
  // card, for instance, is 54.
  return {31, 32, 13, 33, 1, 47, 34, 62, 12, 35, 6, 51, 29, 8, 25, 10, 4, 42, 54, 22};
}

bool WaitsForDaub(int number) { return number >= kFirstNumber && number < kFirstNumber + kSide; }

}  // namespace tutorial_script
