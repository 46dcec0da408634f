#pragma once

#include <vector>

#include "bingo/powerups/powerup_types.h"
#include "meta/quests/quest.h"

class BingoCard;
struct BingoData;
struct SessionProperties;

void ParseValue(std::string_view text, PowerUpTypes& type);

/// What the kinds do alike: unsubscribing ends what they listen to, and completion tells the manager and
/// stops listening.
class QuestKind : public Quest {
 public:
  void UnsubscribeToHandler() override { StopListening(); }
  void QuestCompleted() override { ReportCompleted(); }
};

// Each kind counts one event of the game. The round's events are those of the ordinary round alone, so the
// tutorial's round counts for no quest.

class DaubQuest final : public QuestKind {
 public:
  std::string Title() const override;
  std::string Description() const override;
  void SubscribeToHandler() override;
};

class DaubColumnQuest final : public QuestKind {
 public:
  /// 0 "B" to 4 "O".
  Setting<int> ColumnIndex{this, "ColumnIndex"};

  std::string Title() const override;
  std::string Description() const override;
  void SubscribeToHandler() override;
};

class DaubOddEvenQuest final : public QuestKind {
 public:
  enum class NumberType { Odd, Even };
  Setting<NumberType> numberType{this, "numberType", NumberType::Odd};

  std::string Title() const override;
  std::string Description() const override;
  void SubscribeToHandler() override;
};
void ParseValue(std::string_view text, DaubOddEvenQuest::NumberType& type);

class BingoQuest final : public QuestKind {
 public:
  std::string Title() const override;
  std::string Description() const override;
  void SubscribeToHandler() override;
  void QuestCompleted() override;
};

/// Counts the bingos of a card in the multi-bingo rooms by their place on the card.
class MultipleBingoQuest final : public QuestKind {
 public:
  enum class BingoType { Bingo, DoubleBingo, TripleBingo, QuadraBingo };
  Setting<BingoType> bingoType{this, "bingoType", BingoType::Bingo};

  std::string Title() const override;
  std::string Description() const override;
  void SubscribeToHandler() override;
  void QuestCompleted() override;
};
void ParseValue(std::string_view text, MultipleBingoQuest::BingoType& type);

/// Counts every round that starts.
class RoundQuest final : public QuestKind {
 public:
  std::string Title() const override;
  std::string Description() const override;
  void SubscribeToHandler() override;
};

class RoundCardsQuest final : public QuestKind {
 public:
  /// The least card count of a counted round, one for each tier.
  Setting<std::vector<int>> cardsInRange{this, "cardsInRange"};

  std::string Title() const override;
  std::string Description() const override;
  void SubscribeToHandler() override;
  void OnRoundStart(const SessionProperties& sessionProperties);
};

class RoundBetLevelQuest final : public QuestKind {
 public:
  /// The least bet level of a counted round, one for each tier.
  Setting<std::vector<int>> betsInRange{this, "betsInRange"};

  std::string Title() const override;
  std::string Description() const override;
  void SubscribeToHandler() override;
};

class PowerupQuest final : public QuestKind {
 public:
  std::string Title() const override;
  std::string Description() const override;
  void SubscribeToHandler() override;
};

class SpecificPowerupQuest final : public QuestKind {
 public:
  Setting<PowerUpTypes> TargetPowerup{this, "TargetPowerup", PowerUpTypes::SingleDaub};

  std::string Title() const override;
  std::string Description() const override;
  void SubscribeToHandler() override;
};

class LevelupQuest final : public QuestKind {
 public:
  std::string Title() const override;
  std::string Description() const override;
  void SubscribeToHandler() override;
};

/// Counts every completed store purchase.
class RealPurchaseQuest final : public QuestKind {
 public:
  std::string Title() const override;
  std::string Description() const override;
  void SubscribeToHandler() override;
};

/// Counts hidden-object rooms completed; inactive once every room's pictures are done.
class HOGQuest final : public QuestKind {
 public:
  std::string Title() const override;
  std::string Description() const override;
  void SubscribeToHandler() override;
  bool IsActive() const override;
};

/// Counts finished missions; active only while a mission is set up and running.
class MissionQuest final : public QuestKind {
 public:
  std::string Title() const override;
  std::string Description() const override;
  void SubscribeToHandler() override;
  bool IsActive() const override;
};

/// The letter of a card column, or nothing for another index.
std::string ColumnLetter(int columnIndex);
/// Whether the slot lies in the column: slots count down the columns, five to a column.
bool SlotInColumn(int slotIndex, int columnIndex);
/// The type of bingo that a card's `count`-th bingo is, when it is one.
std::optional<MultipleBingoQuest::BingoType> BingoTypeOfCount(int count);
