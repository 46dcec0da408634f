/*
 * Deals 25-slot cards, tracks their daubs and items, and tells whether a line is full.
 * BingoCardMimic::Initialize has to run before a card is used, as it creates the slots and index
 * lists that Daub and SpawnItem then keep in step. TestBingoWay works apart from any card and only
 * supplies slot indices for a round's call order.
 */
#include "tools/simulator/simulator_cards.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/system/random.h"

namespace tools {
namespace {

constexpr int kColumns = 5;
constexpr int kRows = 5;

// Index 0 is the corners, 1 the falling diagonal, 2 to 6 the columns, 7 the rising diagonal and 8
// to 12 the rows. Lines through the centre (1, 4, 7 and 10) leave out slot 12, so they are full
// only on a card whose centre is already daubed. The -1 entries pad short patterns.
constexpr std::array<std::array<int, 5>, 13> kPatterns{{{0, 4, 20, 24, -1},
                                                        {0, 6, 18, 24, -1},
                                                        {0, 1, 2, 3, 4},
                                                        {5, 6, 7, 8, 9},
                                                        {10, 11, 13, 14, -1},
                                                        {15, 16, 17, 18, 19},
                                                        {20, 21, 22, 23, 24},
                                                        {4, 8, 16, 20, -1},
                                                        {0, 5, 10, 15, 20},
                                                        {1, 6, 11, 16, 21},
                                                        {2, 7, 17, 22, -1},
                                                        {3, 8, 13, 18, 23},
                                                        {4, 9, 14, 19, 24}}};

void Remove(std::vector<int>& list, int value) { std::erase(list, value); }

}  // namespace

// The mask must have 25 entries, as no index is checked. One loop covers both columns and rows,
// which works only while their counts are equal.
bool HasFullLine(const std::vector<bool>& daubed) {
  const auto at = [&](int slot) { return daubed[static_cast<size_t>(slot)]; };
  for (int line = 0; line < kColumns; ++line) {
    bool column = true, row = true;
    for (int step = 0; step < kRows; ++step) {
      column = column && at(line * kRows + step);
      row = row && at(line + step * kRows);
    }
    if (column || row) return true;
  }
  const bool falling = at(0) && at(6) && at(12) && at(18) && at(24);
  const bool rising = at(4) && at(8) && at(12) && at(16) && at(20);
  const bool corners = at(0) && at(4) && at(20) && at(24);
  return falling || rising || corners;
}

std::vector<int> DealColumns(int totalValues, engine::Random& random) {
  std::vector<int> numbers;
  numbers.reserve(kSimulatedSlots);
  // With 75 values each column gets 15, so column 2 holds 31 to 45 and a drawn 7 becomes 37. The
  // floor of five keeps the pool from running dry; a total of 12 therefore still deals numbers up
  // to 25.
  const int perColumn = std::max(totalValues / kColumns, kRows);
  for (int column = 0; column < kColumns; ++column) {
    std::vector<int> pool(static_cast<size_t>(perColumn));
    for (int value = 0; value < perColumn; ++value) pool[static_cast<size_t>(value)] = value + 1;
    for (int row = 0; row < kRows; ++row) {
      const int drawn = random.Range(0, static_cast<int>(pool.size()));
      numbers.push_back(pool[static_cast<size_t>(drawn)] + perColumn * column);
      // Removing the drawn value keeps the numbers of a column distinct.
      pool.erase(pool.begin() + drawn);
    }
  }
  return numbers;
}

void BingoCardMimic::Initialize(int totalValues, int cardIndex, const std::vector<int>& initialDaubs,
                                engine::Random& random) {
  id = cardIndex;
  locked = false;
  slots.assign(kSimulatedSlots, {});
  emptySlotIndices.clear();
  notDaubedSlotIndices.clear();
  daubedIndices.clear();
  const std::vector<int> numbers = DealColumns(totalValues, random);
  for (int slot = 0; slot < kSimulatedSlots; ++slot)
    slots[static_cast<size_t>(slot)].Initialize(numbers[static_cast<size_t>(slot)]);
  for (int slot = 0; slot < kSimulatedSlots; ++slot) {
    emptySlotIndices.push_back(slot);
    notDaubedSlotIndices.push_back(slot);
  }
  for (const int slot : initialDaubs) Daub(slot);
}

bool BingoCardMimic::IsDaubed(int slot) const {
  return slot >= 0 && slot < kSimulatedSlots && slots[static_cast<size_t>(slot)].daubed;
}

LootItemData BingoCardMimic::Daub(int slot) {
  if (slot < 0 || slot >= kSimulatedSlots || IsDaubed(slot)) return {};
  daubedIndices.push_back(slot);
  slots[static_cast<size_t>(slot)].daubed = true;
  Remove(emptySlotIndices, slot);
  Remove(notDaubedSlotIndices, slot);
  // The item is moved out and an empty one left behind, so it can be collected only once.
  return std::exchange(slots[static_cast<size_t>(slot)].myItem, {});
}

bool BingoCardMimic::CheckBingo() const {
  std::vector<bool> daubed(kSimulatedSlots, false);
  for (const int slot : daubedIndices) daubed[static_cast<size_t>(slot)] = true;
  return HasFullLine(daubed);
}

// The slot leaves the empty list but stays in the not-daubed list, since an item does not stop a
// daub. Choose slots from GetEmptySlots: an item already there is overwritten, and one put on a
// daubed slot is never handed out by Daub.
void BingoCardMimic::SpawnItem(const LootItemData& item, int slot) {
  if (slot < 0 || slot >= kSimulatedSlots) return;
  slots[static_cast<size_t>(slot)].myItem = item;
  Remove(emptySlotIndices, slot);
}

// A lost round keeps the default numbers and pattern -1. That default list holds at least one slot
// of every line, so no line can fill while those slots stay uncalled.
TestBingoWay::TestBingoWay(bool win, engine::Random& random) {
  if (win) Bingo(random.Range(0, kPatternCount));
}

void TestBingoWay::Bingo(int index) {
  if (index < 0 || index >= kPatternCount) index = 0;
  pattern = index;
  numbers.clear();
  for (const int slot : kPatterns[static_cast<size_t>(index)]) {
    if (slot >= 0) numbers.push_back(slot);
  }
}

}  // namespace tools
