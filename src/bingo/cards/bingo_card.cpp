/*
 * Runs one card of a round. Both Initialize overloads go through Deal, after which taps and other
 * callers reach Daub, which updates the slot lists and has CheckBingo look for finished ways.
 * BingoMade marks the slots, records the bingo, celebrates and locks the card once maxBingos is
 * reached. ClearData belongs before a new deal, because Deal itself does not reset daubedIndices,
 * bingosMadeInCard or locked.
 */
#include "bingo/cards/bingo_card.h"

#include <algorithm>
#include <numeric>

#include "bingo/cards/card_rules.h"
#include "bingo/cards/card_slot.h"
#include "bingo/round/round.h"
#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/system/random.h"
#include "player/player_manager.h"

namespace {

const engine::Registration<BingoCard> kRegistration("BingoCard", {{"SlotClick", &BingoCard::SlotClick}});

constexpr float kSecondsBetweenBingoMarks = 0.2F;
constexpr float kCelebrationSeconds = 2;

std::vector<int> AllSlots() {
  std::vector<int> indices(card_rules::kSlots);
  std::iota(indices.begin(), indices.end(), 0);
  return indices;
}

}  // namespace

BingoCard::BingoCard() = default;

void BingoCard::Initialize(int totalValues, int maxBingosCount, int cardIndex, Round& manager,
                           const std::vector<int>& initialDaubs) {
  maxBingos = maxBingosCount;
  // Filled before Deal, whose initial daubs erase their slots from this list.
  notDaubedSlotIndices = AllSlots();
  Deal(card_rules::DealNumbers(totalValues, engine::Random::Game()), cardIndex, manager, initialDaubs);
}

void BingoCard::Initialize(const std::vector<int>& slotNumbers, int cardIndex, Round& manager,
                           const std::vector<int>& slotsToBeCalledIndices,
                           const std::vector<int>& initialDaubs) {
  maxBingos = 1;
  notDaubedSlotIndices = slotsToBeCalledIndices;
  Deal(slotNumbers, cardIndex, manager, initialDaubs);
}

void BingoCard::Deal(const std::vector<int>& slotNumbers, int cardIndex, Round& manager,
                     const std::vector<int>& initialDaubs) {
  round = manager;
  myIndex = cardIndex;
  emptySlotIndices = AllSlots();
  // Throws std::out_of_range if there are fewer numbers than slots.
  for (int i = 0; i < slots.Count(); ++i) slots[i]->Initialize(slotNumbers.at(i));
  // These run the full Daub path and may complete a way, so the round, the index, the slot lists
  // and the numbers must be set by now.
  for (const int slot : initialDaubs) Daub(slot, /*special=*/true, /*trivial=*/true, /*reward=*/true);
  SetActive(true);
}

void BingoCard::ClearData() {
  for (const auto& slot : slots) slot->ClearData();
  // Otherwise a hide still pending from the old deal could cut short a celebration of the new one.
  celebrationEnd.Stop();
  myBingodUIEG->HideImmediate();
  multipleBingoCelebrationUIEG->HideImmediate();
  locked = false;
  bingosMadeInCard.clear();
  daubedIndices.clear();
}

void BingoCard::SlotClick(int slotIndex) {
  if (round->CheckIfNumberCalled(slots[slotIndex]->GetNumber())) {
    Daub(slotIndex, /*special=*/false, /*trivial=*/false, /*reward=*/true);
  } else {
    round->AWrongDaubIsMade(myIndex, slotIndex);
    slots[slotIndex]->PlayWrongAnimation();
  }
}

void BingoCard::Daub(int slotIndex, bool special, bool trivial, bool reward) {
  // A second tap on a daubed slot ends here, so the round is told of each slot once.
  if (std::ranges::count(daubedIndices, slotIndex) > 0) return;
  slots[slotIndex]->ShowDaub(special);
  daubedIndices.push_back(slotIndex);
  std::erase(emptySlotIndices, slotIndex);
  std::erase(notDaubedSlotIndices, slotIndex);

  // The tutorial picks its next step knowing of the bingo. Elsewhere the loot must be in the tally before a
  // bingo can end the round.
  const bool bingoFirst = round->IsTutorial();
  if (bingoFirst) CheckBingo();
  round->ADaubIsMade(myIndex, slotIndex, trivial, reward);
  if (!bingoFirst) CheckBingo();
}

void BingoCard::Hint(int slotIndex) { slots[slotIndex]->ShowHint(); }

void BingoCard::CheckBingo() {
  for (const int way : card_rules::CompleteWays(daubedIndices)) {
    // Checked for each way because BingoMade can lock the card midway. With maxBingos 1, a last
    // daub on slot 12 that completes ways 2 and 7 reports way 2 only.
    if (locked) return;
    if (std::ranges::count(bingosMadeInCard, way) == 0) BingoMade(card_rules::WaySlots(way), way);
  }
}

void BingoCard::BingoMade(const std::vector<int>& slotIndicies, int bingoWayIndex) {
  float delay = 0;
  for (const int slot : slotIndicies) {
    slots[slot]->MarkAsBingo(delay);
    // Five slots light up one after another, at 0, 0.2, 0.4, 0.6 and 0.8 seconds.
    delay += kSecondsBetweenBingoMarks;
  }
  const PlayerManager& player = *PlayerManager::Instance;
  round->RecordBingo({.LocalPlayer = true,
                      .PlayerName = player.PlayerName(),
                      .PlayerAvatarIndex = player.GetCurSelectedAvatarIndex(),
                      .PlayerFrameIndex = player.GetCurSelectedFrameIndex()});

  // Added before DisplayCelebration, which picks its graphic by this list's size. An instant
  // bingo's -1 counts towards maxBingos too, but never matches a way in CheckBingo.
  bingosMadeInCard.push_back(bingoWayIndex);
  const int bingos = static_cast<int>(bingosMadeInCard.size());
  DisplayCelebration();
  // Locking stops the hide that DisplayCelebration has just scheduled, so the last celebration
  // stays up until HideCelebration or ClearData is called. Locking first would let it vanish after
  // two seconds.
  if (bingos >= maxBingos) LockCard();
  if (round->GetCurrentRoomProperties().IsMultiplayer) round->ACardMadeABingo(bingos);
}

void BingoCard::SpawnItem(const LootItemData& itemData, int slotIndex, float showGraphicAfter) {
  // The slot leaves only this list: it now holds loot but can still be daubed.
  std::erase(emptySlotIndices, slotIndex);
  slots[slotIndex]->SetLootItem(itemData, showGraphicAfter);
}

CardSlot& BingoCard::GetSlot(int slotIndex) const { return *slots[slotIndex]; }

std::vector<int> BingoCard::GetNumbers() const {
  std::vector<int> numbers;
  for (const auto& slot : slots) numbers.push_back(slot->GetNumber());
  return numbers;
}

int BingoCard::IsNumberFound(int number) const {
  for (int i = 0; i < slots.Count(); ++i) {
    if (slots[i]->GetNumber() == number) return i;
  }
  return -1;
}

void BingoCard::LockCard() {
  locked = true;
  celebrationEnd.Stop();
}

ui::Element& BingoCard::Celebration() const {
  return maxBingos > 1 ? *multipleBingoCelebrationUIEG : *myBingodUIEG;
}

void BingoCard::DisplayCelebration() {
  for (size_t i = 0; i < multipleBingoRelatedGOs.size(); ++i) {
    // After the second bingo only entry 1 is active; a count beyond the list leaves all of them
    // off.
    multipleBingoRelatedGOs[i]->SetActive(i + 1 == bingosMadeInCard.size());
  }
  Celebration().Show();
  celebrationEnd = Invoke(kCelebrationSeconds, [this] { HideCelebration(); });
}

void BingoCard::HideCelebration() { Celebration().Hide(); }
