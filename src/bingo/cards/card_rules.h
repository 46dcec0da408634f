#pragma once

#include <span>
#include <string>
#include <vector>

namespace engine {
class Random;
}

/// The geometry of a card. Slots are numbered column by column: column x 5 + row.
namespace card_rules {

constexpr int kSide = 5;
constexpr int kSlots = kSide * kSide;
constexpr int kCentreSlot = 12;
constexpr int kHighestNumber = 75;
constexpr int kNumbersPerLetter = kHighestNumber / kSide;
/// Five columns, five rows, two diagonals and the four corners, in that order.
constexpr int kWays = 13;
/// The way index of a bingo that needs no line.
constexpr int kInstantBingoWay = -1;

/// From 0 (B) to 4 (O).
constexpr int LetterOf(int number) { return (number - 1) / kNumbersPerLetter; }
/// The column's letter, from "B" to "O"; "-" for any other column.
std::string LetterName(int letter);

/// A card's 25 numbers in slot order: five from each fifth of 1..totalValues, unsorted.
std::vector<int> DealNumbers(int totalValues, engine::Random& random);
std::vector<int> WaySlots(int way);
/// The ways whose slots are all daubed, in way order.
std::vector<int> CompleteWays(std::span<const int> daubedSlots);

}  // namespace card_rules
