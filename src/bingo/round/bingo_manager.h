#pragma once

#include "bingo/round/round.h"
#include "bingo/round/win_rate_compensation.h"

class RoundRelay;

/// Runs one round at a time: deals, calls, counts the room's bingos, ends the round and opens its summary.
class BingoManager final : public Round {
 public:
  enum class AnnouncerSpeeds { Normal, Slow, Fast };

  static inline Ref<BingoManager> Instance;

  BingoManager();

  /// Keeps the next round's parameters for the countdown screen. A `bingosCount` of 0, empty `calls` and
  /// `aiPlayers` of -1 are each drawn from the room.
  void SaveSessionData(const RoomProperties& propertiesRange, int playerCards, int bingosPerCard,
                       int betLevel, bool disableHintHelper, bool autoDaubHelper, int bingosCount = 0,
                       std::vector<int> calls = {}, int aiPlayers = -1);
  void InitializeSavedSession() override;
  void InitializeSession(const RoomProperties& roomProperties, int playerCards, int bingosPerCard,
                         int betLevel, bool disableHintHelper, bool autoDaub, int bingosCount = 0,
                         const std::vector<int>& calls = {}, int aiPlayers = -1);
  void MakeACall();
  /// Whether this round began in a realtime room, with other players.
  bool IsPlayedOnline() const { return playedOnline; }
  void QuitSession() override;
  /// Finishes now, whatever the end countdown shows.
  void ForceEndCountdown();

  void ADaubIsMade(int cardIndex, int slotIndex, bool trivial, bool reward) override;
  void AWrongDaubIsMade(int cardIndex, int slotIndex) override;
  bool RecordBingo(const BingoData& bingoData) override;

  /// A running round is re-timed, unless it is online or auto-daub sets the pace.
  void SetAnnouncerSpeed(AnnouncerSpeeds speed);
  void SwitchAutoDaubHelper();
  /// The seconds between calls at normal speed for that many cards.
  float GetAnnouncerSpeed(int NumberOfCards) const;
  /// The seconds between calls in this round, as it is set now.
  float GetTimeBetweenCalls() const;

  void setTutorial(bool value) { isTutorialRound = value; }
  bool isTutorial() const { return isTutorialRound; }
  void SetEasyMode(bool value) { isEasyMode = value; }
  void SetHardMode(bool value) { isHardMode = value; }
  /// The most cards that can be dealt; card selection offers no more.
  int CardsPoolSize() const;

  AnnouncerSpeeds AnnouncerSpeed = AnnouncerSpeeds::Normal;
  /// True from the start until the finish or a quit.
  bool inGame = false;
  bool playedOnline = false;
  /// While set, the countdown starts the tutorial's round.
  bool isTutorialRound = false;
  /// The player's bingos in the last finished round.
  int playerBingosForClickerGame = 0;

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  void DealCards();
  std::vector<int> DrawCalls();
  /// The speed that sets the pace of calls and power-ups right now.
  AnnouncerSpeeds Pace() const;
  void StartCalls(float firstDelay);
  /// Applies a change of pace to a running round.
  void RetimeCalls();
  void RecordOwnBingo(const BingoData& bingoData);
  bool AllCardsDone() const;
  void StartSessionEndCountdown();
  Sequence CountDownToEnd();
  void FinishSession();
  void CheckWinRate(bool bingoMade);
  void OpenSummary();
  void ClearSessionData() override;

  Field<RoundRelay> relay{this, "roundRelay"};
  Setting<float> SlowSpeedIncreament{this, "SlowSpeedIncreament", 2};
  Setting<float> FastSpeedDecrement{this, "FastSpeedDecrement", 2};
  Setting<float> OneCardAnnouncerSpeed{this, "OneCardAnnouncerSpeed"};
  Setting<float> TwoCardsAnnouncerSpeed{this, "TwoCardsAnnouncerSpeed"};
  Setting<float> ThreeCardsAnnouncerSpeed{this, "ThreeCardsAnnouncerSpeed"};
  Setting<float> FourCardsAnnouncerSpeed{this, "FourCardsAnnouncerSpeed"};
  Setting<float> MultiBingoAnnouncerSpeed{this, "MultiBingoAnnouncerSpeed", 4};

  // What card selection has chosen for the next round.
  RoomProperties savedPropertiesRange;
  int savedPlayerCards = 1, savedBingosPerCard = 1, savedbetLevel = 1, savedBingosCount = 0,
      savedAIPlayers = -1;
  bool savedDisableHintHelper = false, savedAutoDaub = false;
  std::vector<int> savedCalls;

  WinRateCompensation compensation;
  SequenceHandle callTimer, endCountdown;
  int numberOfCalls = 0, maxBingosPerCard = 1, totalBingosMade = 0;
  float cardsCorrectCallsPercent = 0;
  bool isEasyMode = false, isHardMode = false;
};
