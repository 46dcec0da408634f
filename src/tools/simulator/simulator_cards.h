#pragma once

#include <vector>

#include "bingo/loot/loot_item.h"

namespace engine {
class Random;
}

namespace tools {

/// Slots are numbered column by column: 0-4 is the first column, 12 the centre.
inline constexpr int kSimulatedSlots = 25;
inline constexpr int kCentreSlot = 12;
inline constexpr int kSimulatedNumbers = 75;

/// One slot of a simulated player's card.
struct CardSlotMimic {
  void Initialize(int slotNumber) { number = slotNumber; }

  int number = 0;
  LootItemData myItem;
  bool daubed = false;
};

/// A light card of the simulated player: numbers, daubs and the items lying on it.
class BingoCardMimic {
 public:
  /// Each column c draws five distinct numbers from the c-th fifth of 1 ... totalValues, then the initial
  /// daubs are made.
  void Initialize(int totalValues, int cardIndex, const std::vector<int>& initialDaubs,
                  engine::Random& random);
  /// A slot already daubed gives no item and changes nothing.
  LootItemData Daub(int slot);
  /// Any column, row, diagonal or the four corners fully daubed.
  bool CheckBingo() const;
  /// Puts the item on an empty slot.
  void SpawnItem(const LootItemData& item, int slot);

  void Lock() { locked = true; }
  bool IsLocked() const { return locked; }
  const std::vector<int>& GetEmptySlots() const { return emptySlotIndices; }
  const std::vector<int>& GetNotDaubedSlots() const { return notDaubedSlotIndices; }
  const std::vector<int>& GetDaubedSlots() const { return daubedIndices; }
  bool IsDaubed(int slot) const;
  int NumberAt(int slot) const { return slots[static_cast<size_t>(slot)].number; }
  int Id() const { return id; }

 private:
  std::vector<CardSlotMimic> slots;
  std::vector<int> emptySlotIndices;
  std::vector<int> notDaubedSlotIndices;
  std::vector<int> daubedIndices;
  int id = 0;
  bool locked = false;
};

/// The slots that a round's call order favours (a won round) or never calls (a lost one).
class TestBingoWay {
 public:
  static constexpr int kPatternCount = 13;

  explicit TestBingoWay(bool win, engine::Random& random);
  /// Takes the winning pattern of that index; an unknown index is the four corners.
  void Bingo(int index);

  std::vector<int> numbers{1, 6, 13, 17, 19, 20, 21, 0, 2, 5, 7, 8, 9, 24, 23, 16, 18};
  /// The pattern's index in a won round, or -1.
  int pattern = -1;
};

/// True when the 25-entry mask of daubed slots holds a full column, row, diagonal or the four corners.
bool HasFullLine(const std::vector<bool>& daubed);
/// A card's 25 numbers, column by column: column c holds five distinct numbers of the c-th fifth of
/// 1 ... totalValues, in draw order.
std::vector<int> DealColumns(int totalValues, engine::Random& random);

}  // namespace tools
