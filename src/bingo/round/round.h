#pragma once

#include <vector>

#include "bingo/rooms/room_properties.h"
#include "bingo/round/round_events.h"
#include "engine/scene/component.h"

class RoundTable;

/// What the ordinary round (BingoManager) and the tutorial's round have in common: the cards on the table,
/// the calls so far and the reward tally. Cards, loot, power-ups and boards deal with this class alone.
class Round : public engine::Component, public RoundEvents {
 public:
  /// The round whose cards are on the table; between rounds, the one that the countdown would start.
  static Round& Current();
  /// The events of every kind of round. While one is raised, Current() is the round that raised it.
  static RoundEvents& Any();

  Round();

  virtual bool IsTutorial() const { return false; }
  /// Starts the round that was prepared; the countdown screen calls it.
  virtual void InitializeSavedSession() = 0;
  /// Abandons a running round without paying.
  virtual void QuitSession() = 0;

  // Reports from the cards, the loot and the opponents.
  bool CheckIfNumberCalled(int number) const;
  /// A trivial daub is not counted at all; a rewarded one earns the room's daub experience.
  virtual void ADaubIsMade(int cardIndex, int slotIndex, bool trivial, bool reward) = 0;
  virtual void AWrongDaubIsMade(int cardIndex, int slotIndex);
  /// False when no bingo was left to count it against.
  virtual bool RecordBingo(const BingoData& bingoData) = 0;
  void ACardMadeABingo(int bingosOfCard) { Announce(&RoundEvents::MultiBingoMade, bingosOfCard); }
  void AnItemCollected(BingoCard& card, int slotIndex, const LootItemData& item, int count);

  const std::vector<Ref<BingoCard>>& GetActiveCards() const { return activeCards; }
  const std::vector<int>& GetNumbersCalled() const { return numbersCalled; }
  int GetPlayerCardsCount() const { return playerCardsCount; }
  int GetPlayerDaubsCount() const { return playerDaubs; }
  int GetPlayerBingosCount() const { return playerBingos; }
  int GetBingosLeft() const { return bingosLeft; }
  const RoomProperties& GetCurrentRoomProperties() const { return curRoomProperties; }
  /// True from the finish until the round is cleared.
  bool IsFinished() const { return sessionFinished; }
  bool autoDaubHelper() const { return autoDaubOn; }

  // The tally. It outlives the round, until the next one starts.
  SessionRewards GetSessionRewards() const { return curSessionRewards; }
  const std::vector<int>& GetCurrentSessionMissionItems() const { return curSessionCollectedMissionItems; }
  void RecordDaubReward();
  /// `bingoPlace` is the number of bingos that the whole room made before this one.
  void RecordBingoReward(int bingoPlace);
  void RecordCoinsReward(int coins);
  void RecordFlowersReward(int flowers);
  void RecordGiftboxReward();
  void RecordHOGObjectReward();
  void RecordMissionItem(int missionItemIndex);
  void RecordEventItem(int eventItemIndex);
  void SetDaubXPMultiplier(int multiplier) { curSessionRewards.DaubXPMultiplier = multiplier; }
  int GetCurrentDaubXPMultiplier() const { return curSessionRewards.DaubXPMultiplier; }
  void SetPayoutMultiplier(int multiplier) { curSessionRewards.PayoutMultiplier = multiplier; }
  int GetCurrentPayoutMultiplier() const { return curSessionRewards.PayoutMultiplier; }
  void GetSuperCharger(int super) { curSessionRewards.SuperCharger = super; }

  SessionProperties CurSessionProperties;

 protected:
  /// The tutorial's round puts itself here when it wakes.
  static inline Ref<Round> tutorialRound;

  /// Raises this round's event, then that of Any().
  template <class... Parameters, class... Arguments>
  void Announce(engine::Event<Parameters...> RoundEvents::* event, Arguments&&... arguments) {
    (this->*event).Raise(arguments...);
    (Any().*event).Raise(arguments...);
  }

  /// The first step of a start: takes the room, draws its parameters, zeroes the tally and puts that many
  /// cards of the pool into `activeCards`, for the caller to deal.
  void PrepareSession(const RoomProperties& room, int playerCards, int betLevel);
  /// The last step of a start: sets the screen and the music up for play and raises SessionInitialized.
  void OpenSession(int playersShown);
  /// Calls one number: the helpers daub or hint it, and CallMade is raised.
  void Call(int number, int callIndex);
  /// Plays the daub's sound and raises DaubMade.
  void AnnounceDaub(int cardIndex, int slotIndex, bool reward);
  /// Lowers the bingos left and shows them; false when there was none.
  bool TakeBingo();
  /// Marks the round finished, blocks touches and the back key, and shows and sounds the end.
  void ShowRoundOver();
  /// Takes the cards and calls away, turns the music up again and raises SessionCleared.
  virtual void ClearSessionData();

  Field<RoundTable> table{this, "roundTable"};
  RoomProperties curRoomProperties;
  std::vector<Ref<BingoCard>> activeCards;
  std::vector<int> numbersCalled, numbersToCall;
  int bingosLeft = 0, playerCardsCount = 0, playerDaubs = 0, playerBingos = 0;
  bool sessionFinished = false, hintHelperOn = false, autoDaubOn = false;

 private:
  static inline Ref<Round> dealtRound;

  void AddToTally(int SessionRewards::* field, int amount, SessionRewardTypes type);

  SessionRewards curSessionRewards;
  std::vector<int> curSessionCollectedMissionItems;
};
