#pragma once

#include "bingo/round/round.h"

class HiddenObjectTutorial;
class LobbyTutorial;
class RoundHints;

/// Leads a new player through a scripted round and the first hidden object. It plays that round itself, on
/// the gameplay screen's own table; the hints of each screen are a collaborator's.
class TutorialManager final : public Round {
 public:
  /// What analytics hears of, in the order in which a player gets there.
  enum class TutorialSteps {
    tutorial_start,
    tutorial_step1_openRoom,
    tutorial_step2_initialDaubs,
    tutorial_step3_helpContinued,
    tutorial_step4_powerupSelected,
    tutorial_step5_powerupUsed,
    tutorial_step6_bingoCard1,
    tutorial_step7_bingoCard2,
    tutorial_step8_hog,
    tutorial_step8_5_backMainMenu,
    tutorial_step9_dailyBonus,
    tutorial_complete,
    tutorial_skip,
  };
  /// What the preferences keep under "TUTORIAL_STEP".
  enum class Progress { NotStarted, ToBeReplayed, Offered, Done };

  static inline Ref<TutorialManager> Instance;

  TutorialManager();

  /// The account was made in this login and has not been offered the round yet; popups hold back for it.
  bool isNewPlayer = false;
  /// From a new account's login, or a replay asked for, until the tutorial's round is over: the login's
  /// popups wait, since the tutorial has switched the back key off.
  bool HoldsPopups() const;
  /// This run has offered the tutorial's round; a relaunch in the middle of it starts without the round.
  bool roundOffered = false;
  /// Only a new account's first run through the tutorial is recorded.
  bool canRecordTutorialAnalytics = false;

  /// Tells, at login, whether the account is a new one.
  void SetNewPlayer(bool isNew);
  static Progress StoredProgress();
  static void StoreProgress(Progress progress);
  /// Completing and skipping are the last steps to be recorded.
  void RecordStep(TutorialSteps step);

  static const RoomProperties& TutorialRoom();
  /// Opens the countdown that leads into the tutorial's round.
  void StartRound();
  bool IsTutorial() const override { return true; }
  void InitializeSavedSession() override { InitializeSession(); }
  void InitializeSession();
  void MakeACall();
  void ADaubIsMade(int cardIndex, int slotIndex, bool trivial, bool reward) override;
  bool RecordBingo(const BingoData& bingoData) override;
  void QuitSession() override;
  int getSlotNumber(int cardIndex, int slotIndex) const;

  // For the scene's buttons and animations.
  void onContinueBTNClicked();
  void onThirdColumnAppear();
  void onPowerupHint1Clicked();
  void HOGTutorialBTNClicked();
  void SkipTutorial();
  void resetTutorial();

 private:
  void Awake() override;
  void DealCards();
  static void SelectFirstPowerup();
  void ScheduleCall();
  void FinishSession();
  void OpenCardSelection();
  void ClearSessionData() override;

  Field<LobbyTutorial> lobbyTutorial{this, "lobbyTutorial"};
  Field<RoundHints> roundHints{this, "roundHints"};
  Field<HiddenObjectTutorial> hiddenObjectTutorial{this, "hiddenObjectTutorial"};
  SequenceHandle nextCall, ending;
};
