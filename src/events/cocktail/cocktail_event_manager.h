#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/documents/network_data.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "events/cocktail/cocktail_progress.h"
#include "events/round_tables.h"

#include "engine/menus/menu.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "events/cocktail/cocktail_blender.h"

/// The cocktail scene's controller. It loads the player's progress, lays out the round, applies each pour,
/// pays, and saves the progress after every pour, every collect and on the way out.
class CocktailEventManager final : public engine::Component {
 public:
  static inline Ref<CocktailEventManager> Instance;

  /// 2 s after the third cocktail of a round is filled, and at once for a round left waiting for its collect.
  engine::Event<> RoundCompleted;
  /// The rewards popup was closed after the last round.
  engine::Event<> EventCompleted;
  /// After every pour: whether the current cocktail is now full.
  engine::Event<bool> OnCheckRoundComplete;
  /// A completed round has been handled.
  engine::Event<> RoundUpItem;
  /// A round has been laid out.
  engine::Event<> OnInitEvent;
  engine::Event<> CollectButtonPressed;
  engine::Event<> OnCocktailCleanOut;
  engine::Event<int> OnBlenderToolText;
  engine::Event<int> OnCheckCocktail;
  /// Progress, cocktail: a cocktail was filled.
  engine::Event<int, int> OnCocktailProgress;

  CocktailUserData userEventProgress;
  CocktailEventRoundData cocktailEventRoundData;
  std::vector<FinalReward> finalRewards;
  bool eventIsComplete = false;
  /// Index of the last round.
  int maxRound = 0;
  bool isUserDataFetched = false;
  /// The event's time is up: no popup opens any more.
  bool forceClose = false;

  /// The object of cocktail i of the round, or none.
  Ref<CocktailObject> CocktailAt(int index) const;
  /// Some cocktail of the round is still to be filled.
  bool AnyCocktailOpen() const;
  /// The blender's pour has been shown: spends the tools, pays a full cocktail and saves.
  void Poured(const CocktailPour& pour);

  void ShowOutOfPUP();
  /// With the round the listing is made for; 0 for the progress's round.
  void ShowRewardsPUP(int currentRound);
  void ShowRewardsPUP();
  void ShowCompleteRoundPUP();
  void ShowCompleteEventPUP();
  void ShowHowToPlay();
  void ClosePUP();
  void TouchBlocker(bool state);
  void SetBlenderToolText(int tool);
  void CollectToRoundReward();
  /// Raises `EventCompleted`, as closing the rewards popup after the last round does.
  void TriggerEventComplete() { EventCompleted.Raise(); }

  /// The ways out: the close button, the out-of-tools popup's lobby button, and the time-is-up button.
  void OpenMainScene();
  void ForceOpenMainScene();
  void EventIsOverButton();

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  void Update() override;
  /// Opens the game's screen, which hides the lobby beneath it.
  void ChangeLobbyToFalse();
  Sequence InitEvent();
  void ReadRoundData(int currentRound);
  void SetCocktails();
  void CheckCocktails(int currentCocktail);
  Sequence CheckRoundCompleteEnum(bool full);
  void CocktailGame_RoundComplete();
  void ShowTimeIsUp();
  void CocktailProgress(int progress, int cocktail);
  void OpenPopup(ui::Popup& popup);
  /// Builds the progress document and sends it to the event.
  void SaveProgress();
  /// Sends the last document built, if any.
  void Send();
  /// Leaves once a visit, saving first when the progress has been loaded and `save` asks for it.
  void Leave(bool save);
  Sequence Leaving(bool save);

  Field<ui::Text> timerText{this, "timerText"};
  Field<BlenderObject> blenderObject{this, "blenderObject"};
  Fields<CocktailObject> cocktailObjects{this, "cocktailObject"};
  Field<Node> touchBlocker{this, "touchBlocker"};
  Field<ui::Menu> eventScene{this, "eventScene"};
  Field<ui::Popup> outOfPUP{this, "outOfPUP"};
  Field<ui::Popup> howToPlayPUP{this, "howToPlayPUP"};
  Field<ui::Popup> rewardsPUP{this, "rewardsPUP"};
  Field<ui::Popup> roundCompletePUP{this, "roundCompletePUP"};
  Field<ui::Popup> eventCompletePUP{this, "eventCompletePUP"};
  Field<ui::Popup> timesIsupPUP{this, "timesIsupPUP"};
  Field<ui::Button> closeButton{this, "closeButton"};
  Field<ui::Button> infoButton{this, "infoButton"};
  Field<ui::Button> rewardsButton{this, "rewardsButton"};
  Field<ui::Button> howToPlayCloseButton{this, "howToPlayCloseButton"};
  Field<ui::Button> timeIsUpButton{this, "timeIsUpButton"};
  Field<ui::Button> collectRoundRewardsButton{this, "collectRoundRewardsButton"};
  Field<ui::Button> outOfPupCloseButton{this, "outOfPupCloseButton"};
  Field<ui::Button> outOfPupLobbyButton{this, "outOfPupLobbyButton"};
  Field<ui::Button> completeEventButton{this, "completeEventButton"};

  std::string eventID;
  /// The round's rewards wait to be collected; armed when a round completes, spent by the first collect.
  bool collectArmed = false;
  /// The time-is-up handling has run.
  bool oneTime = false;
  bool leaving = false;
  std::optional<Networking::NetworkRequestData> cocktailUserData;
  SequenceHandle init, roundComplete, leave;
};
