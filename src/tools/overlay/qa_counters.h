#pragma once

#include <array>
#include <optional>
#include <string>

#include "bingo/powerups/powerup_types.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

class BingoCard;
class CardSlot;
struct BingoData;
struct SessionProperties;

namespace tools {

/// The testers' 35 round counters, in the order of their labels.
enum class QaCounter {
  Rounds,
  Bingo,
  Powerups,
  Daubs,
  Rounds1Card,
  Rounds2Card,
  Rounds3Card,
  Rounds4Card,
  RoundsBet1,
  RoundsBet2,
  RoundsBet3,
  RoundsBet4,
  Levelup,
  RealPurchase,
  HOGRoom,
  Odd,
  Even,
  Mission,
  SingleBingo,
  DoubleBingo,
  TripleBingo,
  QuadraBingo,
  SingleDaub,
  DoubleDaub,
  TripleDaub,
  InstaBingo,
  CoinsPowerup,
  GiftboxPowerup,
  DoublePayout,
  DoubleXP,
  B,
  I,
  N,
  G,
  O
};
inline constexpr int kQaCounterCount = static_cast<int>(QaCounter::O) + 1;

/// The label's text before anything is counted, such as "Rounds: -".
const std::string& ResetText(QaCounter counter);
/// The label's text for a count, such as "Rounds: 3". Some differ from their reset texts, as testers know
/// them.
std::string CountText(QaCounter counter, int count);
/// The counter of a power-up kind; none for the super charger and the wild.
std::optional<QaCounter> CounterOf(PowerUpTypes kind);
/// The counter of a card column from 0 (B) to 4 (O).
std::optional<QaCounter> ColumnCounter(int column);

}  // namespace tools

/// The testers' overlay of round counters: it follows the round, the power-ups, the profile, the store, the
/// hidden-object rooms and the mission, and changes nothing in the game.
class GameResults final : public engine::Component {
 public:
  /// Forgets every count; a repeated reset never counts an event twice.
  void ResetResults();
  int Count(tools::QaCounter counter) const { return counts[static_cast<size_t>(counter)]; }

  static bool isEven(const BingoCard& card, int slot);
  static bool isOdd(const BingoCard& card, int slot);
  static bool isSlotInColumn(int slot, int column);

 private:
  void Awake() override;
  void Unsubscribe();
  void Subscribe();
  void Add(tools::QaCounter counter);

  void OnRoundStart(const SessionProperties& properties);
  void OnBingoMade(const BingoData& bingo);
  void OnMultiBingoMade(int bingos);
  void OnDaubMade(BingoCard& card, int slot, bool rewarded);
  void OnPowerupExecuted(PowerUpTypes kind, const std::vector<Ref<CardSlot>>& slots);
  void OnPlayerLevelUp(int level);
  void OnPurchaseMade();
  void OnRoomComplete();
  void OnMissionComplete();
  /// The mission announces its completions once it has them.
  template <class Manager>
  void FollowMissions(Manager* missions);

  /// One for each counter, in the order of QaCounter.
  Fields<ui::Text> labels{this, "counterTXT"};
  std::array<int, tools::kQaCounterCount> counts{};
};
