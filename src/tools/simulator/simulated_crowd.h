#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Networking {
class NetworkData;
}
class TesterAICard;
class TesterBingoPlayersAI;

/// An AI daub: the card, the slot and whether it was rewarded.
using TesterAIDaubMadeEvent = engine::Event<TesterAICard*, int, bool>;

/// A card of one of the simulator's AI players. The simulator's results come from its AI bingo schedule
/// alone, so these cards change no figure of the report.
class TesterAICard {
 public:
  /// Line codes: columns and rows 0-4, the falling diagonal 10, the rising one 11, the corners 12.
  static constexpr int kFallingDiagonal = 10, kRisingDiagonal = 11, kCorners = 12;

  /// `pool` is the simulator's bingo pool, which an AI bingo takes from; `crowd` hears of every daub.
  TesterAICard(int& pool, TesterBingoPlayersAI* crowd) : pool(&pool), crowd(crowd) {}

  void Initialize(int totalValues, int maxBingosCount, int cardIndex, const std::vector<int>& initialDaubs);
  void Daub(int slot, bool trivial, int id);
  void CheckBingo(int id);
  void BingoMade(int code, int id);
  /// Daubs the number for each AI player's first open card that holds it.
  void CheckForDaub(int number);
  /// The slot holding the number, or -1.
  int IsNumberFound(int number) const;
  std::vector<int> GetNumbers() const { return slotNumbers; }
  bool IsLocked() const { return locked; }
  void LockCard() { locked = true; }
  const std::vector<int>& GetEmptySlots() const { return emptySlotIndices; }
  const std::vector<int>& GetNotDaubedSlots() const { return notDaubedSlotIndices; }
  const std::vector<int>& BingosMadeInCard() const { return bingosMadeInCard; }
  void ClearSessionData();

 private:
  bool Daubed(int slot) const;

  int* pool;
  TesterBingoPlayersAI* crowd;
  std::vector<int> daubedIndices, emptySlotIndices, notDaubedSlotIndices;
  std::vector<int> bingoColumns, bingoRows, bingosMadeInCard;
  std::vector<int> slotNumbers;
  bool lefBotToRightTopBingo = false, lefTopToRightBotBingo = false, cornersBingo = false;
  bool locked = false;
  int maxBingos = 1;
  int totalSlotCount = 25;
  int cardIndex = 0;
};

/// The crowd of AI players that the simulator seats at every round.
class TesterBingoPlayersAI final : public engine::Component {
 public:
  struct AIPlayer {
    std::string Name;
    int AvatarIndex = 0, FrameIndex = 0;
    bool cardIsLocked = false;
    int id = 0;
    std::vector<TesterAICard> aiCards;
  };

  static inline Ref<TesterBingoPlayersAI> Instance;

  /// Raised for every AI daub, once for each AI player, with that player's card.
  TesterAIDaubMadeEvent DaubMade;

  void Initialize();
  void ClearData();
  void ADaubIsMade(int cardIndex, int slot, bool reward);
  void OnCallMade(int number, int callIndex);
  void GetABingo(float after, int id);
  void OnPlayerLogin(const Networking::NetworkData& settings, bool explicitLinking);
  void InitAI();

  std::vector<AIPlayer>& Players() { return aiPlayers; }

 private:
  void Awake() override { Instance = this; }
  void Start() override;

  std::vector<AIPlayer> aiPlayers;
  std::vector<int> bingosAtCalls;
  std::vector<std::string> maleNames, femaleNames, surnames;
  bool active = false;
  int aiBingoStartIndex = 0;
  int aiDaubs = 0;
};
