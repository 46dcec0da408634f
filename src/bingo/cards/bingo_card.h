#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ui {
class Element;
}
class CardSlot;
class Round;
struct LootItemData;

/// One 5x5 card: it takes taps, keeps its daubs and reports each new line to the round that dealt it.
class BingoCard final : public engine::Component {
 public:
  BingoCard();

  /// Deals random numbers from 1..totalValues and shows the card.
  void Initialize(int totalValues, int maxBingosCount, int cardIndex, Round& manager,
                  const std::vector<int>& initialDaubs);
  /// Deals the given numbers for one bingo. Power-ups will daub only `slotsToBeCalledIndices`.
  void Initialize(const std::vector<int>& slotNumbers, int cardIndex, Round& manager,
                  const std::vector<int>& slotsToBeCalledIndices, const std::vector<int>& initialDaubs);
  void ClearData();
  void Hide() { SetActive(false); }

  void SlotClick(int slotIndex);
  /// `special` draws the gilded mark, a `trivial` daub is not counted, and `reward` earns experience.
  void Daub(int slotIndex, bool special, bool trivial, bool reward);
  void Hint(int slotIndex);
  /// Reports every complete way that has not been counted, until the card locks.
  void CheckBingo();
  /// Marks those slots and reports one bingo; the way of an instant bingo is -1.
  void BingoMade(const std::vector<int>& slotIndicies, int bingoWayIndex);
  void SpawnItem(const LootItemData& itemData, int slotIndex, float showGraphicAfter);

  CardSlot& GetSlot(int slotIndex) const;
  /// The undaubed slots without loot.
  const std::vector<int>& GetEmptySlots() const { return emptySlotIndices; }
  const std::vector<int>& GetNotDaubedSlots() const { return notDaubedSlotIndices; }
  std::vector<int> GetNumbers() const;
  /// The slot that holds the number, or -1.
  int IsNumberFound(int number) const;
  int Index() const { return myIndex; }
  /// The round that dealt it.
  Round& GetRound() const { return *round; }

  /// A locked card has made all its bingos; it still takes daubs.
  bool IsLocked() const { return locked; }
  void LockCard();
  void DisplayCelebration();
  void HideCelebration();

 private:
  void Deal(const std::vector<int>& slotNumbers, int cardIndex, Round& manager,
            const std::vector<int>& initialDaubs);
  ui::Element& Celebration() const;

  Fields<CardSlot> slots{this, "slot"};
  Field<ui::Element> myBingodUIEG{this, "myBingodUIEG"};
  Field<ui::Element> multipleBingoCelebrationUIEG{this, "multipleBingoCelebrationUIEG"};
  /// What the celebration shows for the card's first bingo, its second, and so on.
  Fields<Node> multipleBingoRelatedGOs{this, "multipleBingoRelatedGOs"};

  Ref<Round> round;
  int myIndex = 0, maxBingos = 1;
  std::vector<int> emptySlotIndices, notDaubedSlotIndices, daubedIndices;
  /// The way of each bingo so far, in order.
  std::vector<int> bingosMadeInCard;
  bool locked = false;
  SequenceHandle celebrationEnd;
};
