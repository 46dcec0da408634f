#pragma once

#include <optional>
#include <string>

#include "engine/menus/menu.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "events/clicker/clicker_rules.h"
#include "events/progress/event_progress.h"
#include "events/shared/held_rewards.h"

class PawTile;

/// The clicker scene: fetches the player's progress, deals the boards, takes the taps, pays the rounds and
/// the event, and on leaving grants what was won and saves the progress.
class ClickerGameManager final : public engine::Component {
 public:
  static inline Ref<ClickerGameManager> Instance;

  HoldRewards holdRewards;
  EventUserProgressData userProgressData;
  RoundData roundData;
  /// The entries of the round just finished: a copy, so that the table is never changed.
  std::vector<RoundRewards> roundRewards;
  std::vector<FinalReward> finalRewards;
  int maxRound = 0;
  int currentRoundForRewardScene = 0;
  bool eventIsComplete = false;
  bool userInteract = true;
  bool collectRoundBtnIsActive = false;
  bool forceClose = false;
  std::string eventID;

  engine::Event<> RoundCompleted, CollectButtonPressed, EventCompleted, PawInteractable,
      RoundRewardDataFetched, UserProgressLoaded;

  ClickerUserData& Progress() { return userProgressData.userEventProgress; }

  /// A tile's tap.
  void Click(PawTile& tile);
  void CollectRoundReward();
  void OpenMainScene();
  void EventIsOverButton();
  void ShowHowToPlay();
  void ShowHowToPlayInit();
  void ShowRewardsPUP();
  void ShowRewardsPUP(int currentRound);
  /// The round after `i`.
  static int CurrentRoundUp(int i) { return i + 1; }
  /// Hides the lobby behind the event's scene.
  void ChangeVisibilityToFalse();

 private:
  /// Where the player's progress is: on its way, loaded, or its fetch failed.
  enum class ProgressFetch { Waiting, Loaded, Failed };
  ProgressFetch isUserDataFetched = ProgressFetch::Waiting;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void WireButtons();
  Sequence ClickerGame_FirstLogin();
  void ReadRoundData(int currentRound);
  void WriteRoundData(int currentRound) { ReadRoundData(currentRound); }
  Sequence CheckRoundComplete(Ref<PawTile> tile);
  void ClickerGame_RoundCompleted();
  /// Pays a round whose key was found, and moves the progress on to the next board.
  void PayRound();
  Sequence WaitForClick();
  /// Keeps the rewards button from a second press for a second.
  Sequence DisableRewardButton();
  /// Grants the held rewards, and empties them.
  void SendEventCurrincies();
  Sequence Leaving(bool grantAndSave);
  void ShowTimeIsUp();
  void ShowOutOfPUP();
  /// Sends the whole progress; `thenDelivered` forgets the bought tools it carries once it is answered.
  void SendUserProgressData(std::function<void(bool ok)> answered = {});
  void OpenPopup(ui::Popup& popup);

  Field<ui::Menu> eventSceneMenu{this, "eventSceneMenu"};
  Field<ui::Text> timerText{this, "timerText"};
  Field<Node> clickBarrier{this, "clickBarrier"};
  Field<Node> loadingPUP{this, "loadingPUP"};
  Field<ui::Popup> outOfPUP{this, "outOfPUP"};
  Field<ui::Popup> howToPlayPUP{this, "howToPlayPUP"};
  Field<ui::Popup> rewardsPUP{this, "rewardsPUP"};
  Field<ui::Popup> roundCompletePUP{this, "roundCompletePUP"};
  Field<ui::Popup> eventCompletePUP{this, "eventCompletePUP"};
  Field<ui::Popup> timesIsupPUP{this, "timesIsupPUP"};
  Field<ui::Button> rewardsButton{this, "rewardsButton"};
  // Wired when the manager starts.
  Field<ui::Button> closeButton{this, "closeButton"};
  Field<ui::Button> lobbyBtn{this, "lobbyBtn"};
  Field<ui::Button> timeIsUpBtn{this, "timeIsUpBtn"};
  Field<ui::Button> infoBtn{this, "infoBtn"};
  Field<ui::Button> howToPlayCloseBtn{this, "howToPlayCloseBtn"};
  Field<ui::Button> outOfPUPCloseBtn{this, "outOfPUPCloseBtn"};
  Field<ui::Button> completeEventButton{this, "completeEventButton"};
  Field<ui::Button> collectRoundRewardBtn{this, "collectRoundRewardBtn"};

  bool oneTime = false, left = false, tapLocked = false, roundPending = false;
  SequenceHandle firstLogin, roundEnd, tapLock, leaving, rewardButtonLock;
};
