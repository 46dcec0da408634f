/*
 * Runs a visit to the clicker event from loading to leaving. ClickerGame_FirstLogin fetches the
 * progress, and once it is loaded Click opens tiles and gathers their prizes in holdRewards. The
 * key tile starts CheckRoundComplete, which raises RoundCompleted after a pause; its handler pays,
 * saves and reads the next round, and CollectRoundReward then builds the next board. The flags
 * isUserDataFetched, userInteract, tapLocked, roundPending and left decide which of these steps
 * may still run. Leaving by OpenMainScene grants and saves loaded progress first;
 * EventIsOverButton does neither.
 */
#include "events/clicker/clicker_game_manager.h"

#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/log.h"
#include "engine/system/prefs.h"
#include "engine/system/time.h"
#include "events/clicker/clicker_board.h"
#include "events/clicker/clicker_screens.h"
#include "events/clicker/clicker_tools.h"
#include "events/events_manager.h"
#include "events/progress/send_event_data.h"
#include "events/round_tables.h"
#include "player/player_manager.h"
#include "player/player_prefs_keys.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/foundations/debugger.h"

namespace {
const engine::Registration<ClickerGameManager> kRegistration(
    "ClickerGameManager",
    {{"OpenMainScene", &ClickerGameManager::OpenMainScene},
     {"EventIsOverButton", &ClickerGameManager::EventIsOverButton},
     {"CollectRoundReward", &ClickerGameManager::CollectRoundReward},
     {"ShowHowToPlay", &ClickerGameManager::ShowHowToPlay},
     {"ShowRewardsPUP", static_cast<void (ClickerGameManager::*)()>(&ClickerGameManager::ShowRewardsPUP)}});

constexpr const char* kEventName = "DevazerivEvuve";
constexpr float kRoundPause = 2;
constexpr float kTapLock = 0.15F, kTapLockStep = 0.1F;
constexpr float kRewardButtonLock = 1;

Quorin::Event::EventsManager& Events() { return *Quorin::Event::EventsManager::Instance; }
int LevelOfPlayer() { return PlayerManager::Instance->Level(); }
}  // namespace

void ClickerGameManager::Awake() { Instance = this; }

void ClickerGameManager::Start() {
  RoundCompleted.Subscribe(this, &ClickerGameManager::ClickerGame_RoundCompleted);
  EventCompleted.Subscribe(this, [this] { OpenPopup(*eventCompletePUP); });
  WireButtons();
  clickBarrier->SetActive(false);
  loadingPUP->SetActive(false);
  firstLogin = Run(ClickerGame_FirstLogin());
}

void ClickerGameManager::WireButtons() {
  for (ui::Button* button : {closeButton.Get(), lobbyBtn.Get()})
    button->onClick.Subscribe(this, &ClickerGameManager::OpenMainScene);
  timeIsUpBtn->onClick.Subscribe(this, &ClickerGameManager::EventIsOverButton);
  infoBtn->onClick.Subscribe(this, &ClickerGameManager::ShowHowToPlay);
  for (ui::Button* button : {howToPlayCloseBtn.Get(), outOfPUPCloseBtn.Get(), completeEventButton.Get()})
    button->onClick.Subscribe(this, [] { ui::MenuManager::Instance->ClosePopup(); });
  collectRoundRewardBtn->onClick.Subscribe(this, &ClickerGameManager::CollectRoundReward);
  rewardsButton->onClick.Subscribe(this, [this] { ShowRewardsPUP(); });
}

void ClickerGameManager::OnDestroy() {
  // Another manager may already have taken Instance.
  if (Instance == this) Instance = nullptr;
}

engine::Sequence ClickerGameManager::ClickerGame_FirstLogin() {
  const auto& list = Events().ActiveEvents();
  const int index = Events().CalledEventIndex();
  if (index >= 0 && index < std::ssize(list)) eventID = list[index].id;
  FetchEventProgress(eventID, this, [this](std::optional<Networking::NetworkData> answer) {
    // No answer and a document that does not parse both count as failed, and the scene is then
    // left without a save.
    const std::optional<ClickerUserData> progress =
        answer ? ClickerUserData::FromDocument(*answer) : std::optional<ClickerUserData>();
    if (!progress) {
      isUserDataFetched = ProgressFetch::Failed;
      return;
    }
    Progress() = *progress;
    isUserDataFetched = ProgressFetch::Loaded;
  });
  while (isUserDataFetched == ProgressFetch::Waiting) co_await Wait(0);
  if (isUserDataFetched == ProgressFetch::Failed) {
    Quorin::Debugger::Error("The paw hunt's progress could not be loaded.");
    Events().LeaveEventScene();
    co_return;
  }
  ClickerUserData& progress = Progress();
  const int rounds = int(DownloadEventData::RoundRewards().size());
  // A saved round outside the table restarts at 0. Its opened tiles and rewards belong to another
  // board and must go with it.
  if (progress.round < 0 || progress.round >= rounds) {
    progress.round = 0;
    progress.tiles.clear();
    progress.rewards.clear();
  }
  const bool owed = !ClickerTools::ApplyOwed(progress).empty();
  UserProgressLoaded.Raise();
  ChangeVisibilityToFalse();
  WriteRoundData(progress.round);
  if (!ClickerGameBoard::Instance->PrepareBoard()) {
    // Taps, the notice that time is up and the save in OpenMainScene all require Loaded, so this
    // shuts them off while the scene closes.
    isUserDataFetched = ProgressFetch::Failed;
    Events().LeaveEventScene();
    co_return;
  }
  // Sent only after the board stands, so that a failed build saves nothing.
  if (owed) SendUserProgressData();
  AnalyticsTracker::Instance->EventStart(kEventName, LevelOfPlayer());
}

// PrepareBoard compares its layout with roundData, so a round has to be read before its board is
// built. A round outside the table leaves roundData and userInteract as they were.
void ClickerGameManager::ReadRoundData(int currentRound) {
  const auto& table = DownloadEventData::RoundRewards();
  maxRound = int(table.size());
  if (currentRound < 0 || currentRound >= maxRound) return;
  const RoundRewardsDB& round = table[currentRound];
  roundData = {round.paws, round.Reward, round.PawReward, DownloadEventData::FinalRewards()};
  RoundRewardDataFetched.Raise();
  userInteract = true;
}

void ClickerGameManager::Update() {
  const Quorin::Event::EventTimer* timer = Events().FindTimer(eventID);
  timerText->SetText(timer ? timer->digitalTime : std::string());
  // A missing timer counts as an ended event, but not before the progress is loaded. oneTime keeps
  // the notice from opening again each frame.
  if (!oneTime && isUserDataFetched == ProgressFetch::Loaded && (!timer || timer->remaningTime <= 0))
    ShowTimeIsUp();
}

// Once the time is up, forceClose keeps further popups from opening through here.
void ClickerGameManager::OpenPopup(ui::Popup& popup) {
  if (!forceClose) ui::MenuManager::Instance->OpenPopup(popup);
}

// A tap counts only on an interactable tile, with loaded progress, no lock and a tool left.
// Without a tool the popup opens before anything is locked or changed.
void ClickerGameManager::Click(PawTile& tile) {
  if (!tile.Button().Interactable() || !userInteract || tapLocked || left ||
      isUserDataFetched != ProgressFetch::Loaded)
    return;
  ClickerUserData& progress = Progress();
  if (progress.tool < 1) return ShowOutOfPUP();
  tapLock = Run(WaitForClick());
  userInteract = false;
  tile.Button().SetInteractable(false);
  const bool key = tile.rewardType == DownloadEventData::RoundKey();
  if (key) roundEnd = Run(CheckRoundComplete(&tile));
  if (EventRewardAnimation::Instance) EventRewardAnimation::Instance->OnItemColleted(tile);
  SendEventData::Instance->SaveClickerEventData(tile.id, progress, maxRound);
  // The prize is only held here; SendEventCurrincies grants it at the round's end or on leaving by
  // OpenMainScene.
  holdRewards.Bank(tile.rewardType, tile.rewardAmount);
  tile.Open();
  // After a key, tapping stays shut until ReadRoundData opens it for the next round.
  if (!key) userInteract = true;
}

engine::Sequence ClickerGameManager::WaitForClick() {
  tapLocked = true;
  PawInteractable.Raise();
  float clickTimer = 0;
  while (clickTimer < kTapLock) {
    co_await Wait(kTapLockStep);
    clickTimer += engine::Time::Delta();
  }
  tapLocked = false;
}

engine::Sequence ClickerGameManager::CheckRoundComplete(Ref<PawTile> /*tile*/) {
  ClickerUserData& progress = Progress();
  roundRewards = roundData.roundRewards;
  clickBarrier->SetActive(true);
  progress.round = CurrentRoundUp(progress.round);
  roundPending = true;
  currentRoundForRewardScene = progress.round;
  AnalyticsTracker::Instance->EventRoundComplete(kEventName, LevelOfPlayer(), progress.round);
  co_await Wait(kRoundPause);
  // The player left during the pause; raising the event now would open the chest popup while the
  // scene closes.
  if (left) co_return;
  RoundCompleted.Raise();
}

void ClickerGameManager::PayRound() {
  // The round's end and Leaving both call this, and the exchange lets only the first of them pay.
  if (!std::exchange(roundPending, false)) return;
  ClickerUserData& progress = Progress();
  // CheckRoundComplete has already moved progress.round on: with a maxRound of 5, a value of 5
  // means that the last round is finished, and it wraps to 0 below.
  const bool lastRound = progress.round >= maxRound;
  // An event completed earlier does not pay its chest or final rewards again; what the tiles gave
  // is already in holdRewards and is still granted.
  if (!eventIsComplete) {
    const CollectSums sums = CollectRound(roundRewards, roundData.finalRewards, lastRound);
    holdRewards.coins += sums.coins;
    holdRewards.flowers += sums.flowers;
    if (lastRound) {
      eventIsComplete = true;
      progress.isCompleted = true;
      AnalyticsTracker::Instance->EventComplete(kEventName, LevelOfPlayer(), progress.round);
    }
  }
  if (progress.round >= maxRound) progress.round = 0;
  // The finished board is gone for good: no save carries its open key.
  progress.tiles.clear();
  progress.rewards.clear();
}

void ClickerGameManager::ClickerGame_RoundCompleted() {
  // The round pays here, in the frame of its save, so that a kill leaves it either paid and saved or
  // neither; the collect button only shows what was paid.
  PayRound();
  SendEventCurrincies();
  SendUserProgressData();
  ClickerUserData& progress = Progress();
  collectRoundBtnIsActive = true;
  clickBarrier->SetActive(false);
  PawInteractable.Clear();
  // Copied before ReadRoundData below replaces roundData.
  finalRewards = roundData.finalRewards;
  OpenPopup(*roundCompletePUP);
  for (const Ref<EventRoundCompletePUP>& popup :
       roundCompletePUP->GetNode().GetAllInChildren<EventRoundCompletePUP>()) {
    // PayRound may have wrapped progress.round to 0, so the popup gets the number that
    // CheckRoundComplete kept.
    popup->RoundLevel(currentRoundForRewardScene);
  }
  // Comes after PayRound, so that the last round is followed by the data of the first.
  ReadRoundData(progress.round);
}

void ClickerGameManager::CollectRoundReward() {
  // A second press must not build the next board again.
  if (!std::exchange(collectRoundBtnIsActive, false)) return;
  CollectButtonPressed.Raise();
  userInteract = true;
  const bool lastRound = currentRoundForRewardScene >= maxRound;
  ShowRewardsPUP(currentRoundForRewardScene);
  if (lastRound && ClickerGameRewardPUP::Instance) ClickerGameRewardPUP::Instance->EventCompleteAnimation();
  // The round was granted and its save sent when it completed, so this way out needs no further
  // save.
  if (!ClickerGameBoard::Instance->PrepareBoard()) EventIsOverButton();
}

void ClickerGameManager::ShowRewardsPUP() {
  rewardButtonLock = Run(DisableRewardButton());
  OpenPopup(*rewardsPUP);
  if (ClickerGameRewardPUP::Instance) ClickerGameRewardPUP::Instance->ListRewardItem(0, true);
}

engine::Sequence ClickerGameManager::DisableRewardButton() {
  rewardsButton->SetInteractable(false);
  co_await Wait(kRewardButtonLock);
  rewardsButton->SetInteractable(true);
}

void ClickerGameManager::SendEventCurrincies() { GrantHoldRewards(holdRewards, Reason::ClickerGame); }

// The scene's own menu takes the lobby's place; the lobby comes back when the scene is left.
void ClickerGameManager::ChangeVisibilityToFalse() { ui::MenuManager::Instance->OpenMenu(*eventSceneMenu); }

void ClickerGameManager::ShowRewardsPUP(int currentRound) {
  OpenPopup(*rewardsPUP);
  if (ClickerGameRewardPUP::Instance) ClickerGameRewardPUP::Instance->ListRewardItem(currentRound, false);
}

void ClickerGameManager::ShowHowToPlay() {
  // Set by each showing, also from the info button. ShowHowToPlayInit runs at each successful
  // board build and opens the popup only while this is not yet set.
  engine::Prefs::SetInt(PlayerPrefsKeys::ClickerGameFirstPlayTime, 1);
  OpenPopup(*howToPlayPUP);
}

void ClickerGameManager::ShowHowToPlayInit() {
  if (engine::Prefs::GetInt(PlayerPrefsKeys::ClickerGameFirstPlayTime) == 1) return;
  ShowHowToPlay();
}

void ClickerGameManager::ShowOutOfPUP() { OpenPopup(*outOfPUP); }

void ClickerGameManager::ShowTimeIsUp() {
  oneTime = true;
  forceClose = true;
  clickBarrier->SetActive(false);
  RoundCompleted.Unsubscribe(this);
  EventCompleted.Clear();
  roundEnd = {};
  // Opened directly, since OpenPopup refuses everything once forceClose is set.
  ui::MenuManager::Instance->OpenPopup(*timesIsupPUP);
}

void ClickerGameManager::SendUserProgressData(std::function<void(bool ok)> answered) {
  // A copy of the orders as they are sent: the list may change before the answer comes, and
  // Delivered must hear only of those that this save carried. After an error it hears of none.
  const std::vector<std::string> carried = Progress().orders;
  SendEventData::Instance->SendDataToServer(Progress().ToDocument(), eventID,
                                            {Quorin::Event::EventsManager::Instance,
                                             [carried, answered](const Networking::INetworkResponse& answer) {
                                               if (!answer.HasErrors) ClickerTools::Delivered(carried);
                                               if (answered) answered(!answer.HasErrors);
                                             }});
}

void ClickerGameManager::OpenMainScene() {
  if (left) return;
  // Blocks further taps, a second departure and the end of a round still in its pause.
  left = true;
  // Progress that was never loaded must not be saved over the stored one.
  leaving = Run(Leaving(isUserDataFetched == ProgressFetch::Loaded));
}

void ClickerGameManager::EventIsOverButton() {
  if (left) return;
  left = true;
  leaving = Run(Leaving(false));
}

engine::Sequence ClickerGameManager::Leaving(bool grantAndSave) {
  userInteract = false;
  if (grantAndSave) {
    loadingPUP->SetActive(true);
    // A round that ended in the pause before its chest is paid now. The grant and the save leave in one
    // frame, so that a kill keeps both or neither.
    PayRound();
    SendEventCurrincies();
    // Shared with the callback, so the flag stays valid even if this sequence is gone when the
    // answer comes. It is set on success and error alike, so a failed save does not hold the
    // player in the scene.
    const auto answered = std::make_shared<bool>(false);
    SendUserProgressData([answered](bool) { *answered = true; });
    while (!*answered) co_await Wait(0);
    loadingPUP->SetActive(false);
  }
  Events().LeaveEventScene();
}
