/*
 * Deals bingo cards to a crowd of AI players, daubs numbers on them and takes each bingo from a
 * pool that the cards share with the simulation. The crowd subscribes to the simulation's events,
 * so TesterInit seats the players and ClearSeason removes them. A daub goes from the card to the
 * crowd's DaubMade event and then to the line check; a new line reaches BingoMade, which lowers
 * the pool and marks the player locked. Cards keep plain pointers to the pool and the crowd, so
 * both must outlive them.
 */
#include "tools/simulator/simulated_crowd.h"

#include <algorithm>

#include "backend/documents/network_data.h"
#include "engine/loading/registration.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "tools/simulator/simulator_cards.h"
#include "tools/simulator/tester_ai.h"

namespace {

const engine::Registration<TesterBingoPlayersAI> kRegistration("TesterBingoPlayersAI");

constexpr int kColumns = 5, kRows = 5, kCentre = 12;
constexpr float kShortestBingoDelay = 1, kLongestBingoDelay = 4;
constexpr int kEarliestBingo = 10, kLatestBingo = 15;

}  // namespace

void TesterAICard::ClearSessionData() {
  locked = false;
  bingoColumns.clear();
  bingoRows.clear();
  bingosMadeInCard.clear();
  daubedIndices.clear();
  lefBotToRightTopBingo = lefTopToRightBotBingo = cornersBingo = false;
}

void TesterAICard::Initialize(int totalValues, int maxBingosCount, int index,
                              const std::vector<int>& initialDaubs) {
  ClearSessionData();
  maxBingos = maxBingosCount;
  cardIndex = index;
  emptySlotIndices.clear();
  notDaubedSlotIndices.clear();
  slotNumbers = tools::DealColumns(totalValues, engine::Random::Game());
  for (int slot = 0; slot < totalSlotCount; ++slot) {
    emptySlotIndices.push_back(slot);
    notDaubedSlotIndices.push_back(slot);
  }
  // Comes last because Daub removes slots from the two lists filled above. The id -1 matches no
  // player, so a bingo made here would lock nobody's seat.
  for (const int slot : initialDaubs) Daub(slot, true, -1);
}

bool TesterAICard::Daubed(int slot) const {
  return std::ranges::find(daubedIndices, slot) != daubedIndices.end();
}

void TesterAICard::Daub(int slot, bool trivial, int id) {
  if (slot < 0 || slot >= totalSlotCount || Daubed(slot)) return;
  // The slot must be recorded before CheckBingo runs, or the daub that completes a line would not
  // count towards it.
  daubedIndices.push_back(slot);
  std::erase(emptySlotIndices, slot);
  std::erase(notDaubedSlotIndices, slot);
  if (crowd) crowd->ADaubIsMade(0, slot, trivial);
  CheckBingo(id);
}

void TesterAICard::CheckBingo(int id) {
  if (locked) return;
  const auto all = [&](std::initializer_list<int> slots) {
    return std::ranges::all_of(slots, [&](int slot) { return Daubed(slot); });
  };
  // Slots run down the columns, so column 2 is slots 10 to 14, while row 3 is 3, 8, 13, 18 and 23.
  // A line is marked before BingoMade is called, so later daubs cannot report it again.
  for (int column = 0; column < kColumns; ++column) {
    const int first = column * kRows;
    if (std::ranges::find(bingoColumns, column) == bingoColumns.end() &&
        all({first, first + 1, first + 2, first + 3, first + 4})) {
      bingoColumns.push_back(column);
      BingoMade(column, id);
    }
  }
  for (int row = 0; row < kRows && !locked; ++row) {
    if (std::ranges::find(bingoRows, row) == bingoRows.end() &&
        all({row, row + 5, row + 10, row + 15, row + 20})) {
      bingoRows.push_back(row);
      BingoMade(row, id);
    }
  }
  if (!lefTopToRightBotBingo && all({0, 6, kCentre, 18, 24})) {
    lefTopToRightBotBingo = true;
    BingoMade(kFallingDiagonal, id);
  }
  if (!lefBotToRightTopBingo && all({4, 8, kCentre, 16, 20})) {
    lefBotToRightTopBingo = true;
    BingoMade(kRisingDiagonal, id);
  }
  if (!cornersBingo && all({0, 4, 20, 24})) {
    cornersBingo = true;
    BingoMade(kCorners, id);
  }
}

// An empty pool or a locked card turns the line away without a bingo. With maxBingos at 1, as the
// crowd deals its cards, the first bingo locks the card, and a second line filled by the same daub
// takes nothing more from the pool.
void TesterAICard::BingoMade(int code, int id) {
  if (*pool <= 0 || locked) return;
  --*pool;
  bingosMadeInCard.push_back(code);
  if (crowd) crowd->GetABingo(0, id);
  if (static_cast<int>(bingosMadeInCard.size()) >= maxBingos) {
    engine::Log::Info("LockedCard : " + std::to_string(cardIndex));
    LockCard();
  }
}

void TesterAICard::CheckForDaub(int number) {
  if (*pool <= 0 || !crowd) return;
  for (TesterBingoPlayersAI::AIPlayer& player : crowd->Players()) {
    for (TesterAICard& card : player.aiCards) {
      const int slot = card.IsNumberFound(number);
      if (card.IsLocked() || slot < 0) continue;
      card.Daub(slot, false, player.id);
      // One daub per player and number: the player's later cards holding the same number are left
      // alone.
      break;
    }
  }
}

int TesterAICard::IsNumberFound(int number) const {
  const auto found = std::ranges::find(slotNumbers, number);
  return found == slotNumbers.end() ? -1 : static_cast<int>(found - slotNumbers.begin());
}

// Relies on TesterAI::Awake having run, since that sets Instance and builds the simulation.
// Without an instance nothing is subscribed and no crowd is seated.
void TesterBingoPlayersAI::Start() {
  if (!TesterAI::Instance) return;
  tools::BalanceSimulation& simulation = TesterAI::Instance->Simulation();
  simulation.TesterInit.Subscribe(this, &TesterBingoPlayersAI::Initialize);
  simulation.ClearSeason.Subscribe(this, &TesterBingoPlayersAI::ClearData);
}

void TesterBingoPlayersAI::Initialize() {
  if (!TesterAI::Instance) return;
  tools::BalanceSimulation& simulation = TesterAI::Instance->Simulation();
  aiPlayers.clear();
  // A negative count would turn into a huge size_t, hence the floor of 0.
  aiPlayers.reserve(static_cast<size_t>(std::max(simulation.aiPlayerCounts, 0)));
  for (int id = 0; id < simulation.aiPlayerCounts; ++id) {
    AIPlayer& player = aiPlayers.emplace_back(AIPlayer{.Name = "aa", .id = id});
    for (int card = 0; card < simulation.aiCardsCount; ++card) {
      // The pool is passed by reference, so a bingo on one card leaves fewer for all the others.
      // The simulation's defaults of 40 players with 3 cards each put 120 cards on one counter.
      player.aiCards.emplace_back(simulation.totalAIBingos, this);
      player.aiCards.back().Initialize(tools::kSimulatedNumbers, 1, card, {kCentre});
    }
  }
  active = true;
}

void TesterBingoPlayersAI::ClearData() {
  bingosAtCalls.clear();
  aiPlayers.clear();
}

void TesterBingoPlayersAI::ADaubIsMade(int cardIndex, int slot, bool reward) {
  ++aiDaubs;
  // Handlers of DaubMade must not add or remove players or cards, because this loop is still
  // walking the list and the event carries a pointer into it.
  for (AIPlayer& player : aiPlayers) {
    if (cardIndex >= 0 && static_cast<size_t>(cardIndex) < player.aiCards.size())
      DaubMade.Raise(&player.aiCards[static_cast<size_t>(cardIndex)], slot, reward);
  }
}

void TesterBingoPlayersAI::OnCallMade(int /*number*/, int callIndex) {
  if (!active || callIndex < 0 || static_cast<size_t>(callIndex) >= bingosAtCalls.size()) return;
  for (int bingo = 0; bingo < bingosAtCalls[static_cast<size_t>(callIndex)]; ++bingo)
    GetABingo(engine::Random::Game().Range(kShortestBingoDelay, kLongestBingoDelay), 0);
}

void TesterBingoPlayersAI::GetABingo(float after, int id) {
  // The player is looked up by id when the lock runs, not when it is scheduled, so a delayed lock
  // that fires after ClearData has emptied the crowd does nothing.
  const auto lock = [this, id] {
    if (id >= 0 && static_cast<size_t>(id) < aiPlayers.size())
      aiPlayers[static_cast<size_t>(id)].cardIsLocked = true;
  };
  if (after <= 0) {
    lock();
  } else {
    Invoke(after, lock);
  }
}

void TesterBingoPlayersAI::OnPlayerLogin(const Networking::NetworkData& settings, bool explicitLinking) {
  if (explicitLinking) return;
  const Networking::NetworkData names = settings.Child("playerNames");
  // A list absent from the settings keeps its present names.
  maleNames = names.GetStringList("maleNames").value_or(maleNames);
  femaleNames = names.GetStringList("femaleNames").value_or(femaleNames);
  surnames = names.GetStringList("surnames").value_or(surnames);
}

void TesterBingoPlayersAI::InitAI() {
  // The integer Range leaves out its upper bound, so the + 1 lets 15 be drawn as well as 10.
  aiBingoStartIndex = engine::Random::Game().Range(kEarliestBingo, kLatestBingo + 1);
}
