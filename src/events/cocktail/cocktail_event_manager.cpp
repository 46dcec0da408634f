/*
 * Drives the cocktail event from loading to leaving. InitEvent fetches the stored progress and
 * ReadRoundData lays out its round. The blender hands each pour to Poured, which applies, pays and
 * saves it and starts the round check; a finished round raises RoundCompleted, and
 * CollectToRoundReward pays it and lays out the next. These steps share userEventProgress, which
 * counts as real only once isUserDataFetched is set. When the time is up, forceClose holds back
 * the other popups, and the leave buttons remain.
 */
#include "events/cocktail/cocktail_event_manager.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/effects/tween.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "events/cocktail/cocktail_blender.h"
#include "events/cocktail/cocktail_screens.h"
#include "events/events_manager.h"
#include "events/progress/send_event_data.h"
#include "meta/rewards/reward_grants.h"
#include "player/player_prefs_keys.h"
#include "shell/foundations/debugger.h"

using engine::Ease;
using engine::Tween;

namespace {

const engine::Registration<CocktailEventManager> kRegistration(
    "CocktailEventManager", {{"OpenMainScene", &CocktailEventManager::OpenMainScene},
                             {"ForceOpenMainScene", &CocktailEventManager::ForceOpenMainScene},
                             {"EventIsOverButton", &CocktailEventManager::EventIsOverButton},
                             {"CollectToRoundReward", &CocktailEventManager::CollectToRoundReward},
                             {"ShowHowToPlay", &CocktailEventManager::ShowHowToPlay},
                             {"ClosePUP", &CocktailEventManager::ClosePUP}});

constexpr float kCheckSeconds = 0.3F;
constexpr float kHolderSeconds = 0.3F;
constexpr float kRewardRowSeconds = 0.2F;
constexpr float kRoundPauseSeconds = 2;

const Source kCocktailSource{.reason = Reason::CocktailGame, .place = Place::reward};
// The fields a stored document must hold. If one is absent, InitEvent leaves the scene rather than
// play on with a default value that a later save would store.
constexpr std::array kProgressKeys = {"tool",         "round",      "currentCocktail", "cocktailProgress",
                                      "cocktailFill", "isCompleted"};

Quorin::Event::EventsManager& Events() { return *Quorin::Event::EventsManager::Instance; }

const std::vector<CocktailRoundDB>& Rounds() { return DownloadEventData::CocktailRoundRewards(); }

// Amounts of zero or less are left out, so the list handed on may be empty.
void Pay(const CocktailPay& pay) {
  std::vector<Reward> rewards;
  if (pay.coins > 0) rewards.push_back({"Coins", pay.coins});
  if (pay.flowers > 0) rewards.push_back({"Flowers", pay.flowers});
  PayRewards(rewards, {.source = kCocktailSource});
}

}  // namespace

void CocktailEventManager::Start() {
  userEventProgress = {};
  RoundCompleted.Subscribe(this, &CocktailEventManager::CocktailGame_RoundComplete);
  EventCompleted.Subscribe(this, &CocktailEventManager::ShowCompleteEventPUP);
  OnBlenderToolText.Subscribe(this, &CocktailEventManager::SetBlenderToolText);
  OnCheckCocktail.Subscribe(this, &CocktailEventManager::CheckCocktails);
  OnCocktailProgress.Subscribe(this, &CocktailEventManager::CocktailProgress);

  infoButton->onClick.Subscribe(this, &CocktailEventManager::ShowHowToPlay);
  closeButton->onClick.Subscribe(this, &CocktailEventManager::OpenMainScene);
  outOfPupCloseButton->onClick.Subscribe(this, &CocktailEventManager::ClosePUP);
  howToPlayCloseButton->onClick.Subscribe(this, &CocktailEventManager::ClosePUP);
  outOfPupLobbyButton->onClick.Subscribe(this, &CocktailEventManager::ForceOpenMainScene);
  // ShowRewardsPUP is overloaded; the lambda picks the version without an argument, which lists
  // the current round.
  rewardsButton->onClick.Subscribe(this, [this] { ShowRewardsPUP(); });
  timeIsUpButton->onClick.Subscribe(this, &CocktailEventManager::EventIsOverButton);
  collectRoundRewardsButton->onClick.Subscribe(this, &CocktailEventManager::CollectToRoundReward);
  completeEventButton->onClick.Subscribe(this, &CocktailEventManager::ClosePUP);

  TouchBlocker(false);
  init = Run(InitEvent());
  ChangeLobbyToFalse();
}

void CocktailEventManager::ChangeLobbyToFalse() { ui::MenuManager::Instance->OpenMenu(*eventScene); }

// Null for an index outside the scene's list, such as -1, or 3 with three cocktails. Callers test
// for it instead of checking the range themselves.
engine::Ref<CocktailObject> CocktailEventManager::CocktailAt(int index) const {
  if (index < 0 || index >= static_cast<int>(cocktailObjects.size())) return nullptr;
  return cocktailObjects[static_cast<size_t>(index)];
}

bool CocktailEventManager::AnyCocktailOpen() const {
  // Closed to pours until the progress has been fetched, and again between a round's last pour and
  // its collect.
  if (!isUserDataFetched || RoundAwaitsCollect(userEventProgress)) return false;
  return std::ranges::any_of(cocktailObjects,
                             [](const Ref<CocktailObject>& object) { return !object->filled; });
}

engine::Sequence CocktailEventManager::InitEvent() {
  Quorin::Event::EventsManager& events = Events();
  const int index = events.CalledEventIndex();
  if (index < 0 || index >= static_cast<int>(events.ActiveEvents().size())) {
    // No progress has been fetched at this point, so there is nothing to save on the way out.
    Quorin::Debugger::Error("The cocktail scene opened for no event.");
    co_return Leave(false);
  }
  const Quorin::Event::Events& event = events.ActiveEvents()[static_cast<size_t>(index)];
  // From here on Update runs the timer; it returns at once while the id is empty.
  eventID = event.id;
  Quorin::Debugger::Log(fmt::format("Cocktail event {} ({})", event.id, event.name), "");

  // ShowHowToPlay writes the 1 that is tested here, so the help opens by itself only until it has
  // been shown.
  if (engine::Prefs::GetInt(PlayerPrefsKeys::CocktailGameFirstPlayTime) != 1 && !forceClose) ShowHowToPlay();

  // Kept apart from `loaded`: a failed or incomplete answer leaves `loaded` empty but must still
  // end the wait below.
  bool answered = false;
  std::optional<CocktailUserData> loaded;
  FetchEventProgress(eventID, this, [&](std::optional<Networking::NetworkData> document) {
    answered = true;
    const bool whole = document && std::ranges::all_of(kProgressKeys, [&](const char* key) {
                         return document->ContainsKey(key);
                       });
    if (whole) loaded = CocktailUserData::FromDocument(*document);
  });
  co_await engine::WaitUntil([&answered] { return answered; });
  const int roundCount = static_cast<int>(Rounds().size());
  // An empty round table ends the visit too, since there would be no round to lay out.
  if (!loaded || roundCount == 0) {
    Quorin::Debugger::Error("Failed to load the cocktail progress.");
    co_return Leave(false);
  }
  userEventProgress = *loaded;
  // Done before the progress is read, so that the completed flag, the tool count and the layout
  // all come from the fitted values.
  FitToTable(userEventProgress, roundCount);
  eventIsComplete = userEventProgress.isCompleted;
  // Set only after a whole document was read. It opens the blender to pours and lets Leaving send
  // progress back.
  isUserDataFetched = true;

  OnBlenderToolText.Raise(userEventProgress.tool);
  // Must come before the raise below: when the event is already complete, the handler collects at
  // once, and that uses the cocktailEventRoundData and maxRound set here.
  ReadRoundData(userEventProgress.currentRound);
  // A round whose last cocktail was poured before the game was closed still owes its collect.
  if (RoundAwaitsCollect(userEventProgress)) RoundCompleted.Raise();
}

void CocktailEventManager::ReadRoundData(int currentRound) {
  const std::vector<CocktailRoundDB>& rounds = Rounds();
  if (rounds.empty()) return;
  // A round past the table shows the last one: with 5 rounds, a currentRound of 7 reads index 4.
  const CocktailRoundDB& round =
      rounds[static_cast<size_t>(std::clamp<int>(currentRound, 0, static_cast<int>(rounds.size()) - 1))];
  cocktailEventRoundData = {.roundRewards = round.Reward,
                            .cocktailRewards = round.CocktailRewards,
                            .finalRewards = DownloadEventData::CocktailFinalRewards()};
  // The last round's index, not the count: 5 rounds give 4, and CollectToRoundReward adds the 1
  // back.
  maxRound = static_cast<int>(rounds.size()) - 1;
  OnInitEvent.Raise();
  SetCocktails();
}

void CocktailEventManager::SetCocktails() {
  const std::vector<CocktailRewards>& cocktails = cocktailEventRoundData.cocktailRewards;
  // Stops at the shorter list, so a scene and a table with different numbers of cocktails do not
  // read past either end.
  for (size_t i = 0; i < cocktailObjects.size() && i < cocktails.size(); ++i) {
    CocktailObject& object = *cocktailObjects[i];
    const CocktailRewards& cocktail = cocktails[i];
    // The fill serves as a flag and as a scale: 1 shows the check mark and hides the reward row, 0
    // does the reverse.
    const int fill = userEventProgress.cocktailFill.at(i);
    // At least 1, because CheckCocktails divides by it.
    object.maxProgress = std::max(cocktail.progress, 1);
    // A starting label. The raise at the end rewrites it for the current cocktail and those before
    // it; later ones keep the zero.
    object.progressBarText->SetText(fmt::format("0 / {}", object.maxProgress));
    object.horizontalLayout->SetActive(fill != 1);
    Tween::Scale(*object.checkImage, static_cast<float>(fill), kCheckSeconds, Ease::OutSine);
    for (size_t j = 0; j < object.rewards.size() && j < cocktail.amount.size(); ++j)
      object.rewards[j]->SetNumber(cocktail.amount[j]);
    Tween::Scale(*object.rewardBackground, 1, kRewardRowSeconds);
  }
  // Raised last, since CheckCocktails reads the maxProgress values set in the loop.
  OnCheckCocktail.Raise(userEventProgress.currentCocktail);
}

// Brings the bars, labels and glasses in line with the progress. With currentCocktail 1 at 4 of 8
// units, cocktail 0 shows a full bar, cocktail 1 shows half a bar and "4 / 8", and cocktail 2 gets
// only its check mark and reward row set.
void CocktailEventManager::CheckCocktails(int currentCocktail) {
  for (size_t index = 0; index < cocktailObjects.size() && index < kCocktailsPerRound; ++index) {
    CocktailObject& object = *cocktailObjects[index];
    const int i = static_cast<int>(index);
    const int fill = userEventProgress.cocktailFill.at(index);
    Tween::Scale(*object.checkImage, static_cast<float>(fill), kCheckSeconds, Ease::OutSine);
    object.horizontalLayout->SetActive(fill == 0);
    float shown = 0;
    if (i == currentCocktail) {
      object.currentProgress = userEventProgress.cocktailProgress.at(index);
      shown = object.currentProgress >= 1
                  ? static_cast<float>(object.currentProgress) / static_cast<float>(object.maxProgress)
                  : 0;
      object.progressBar->SetFillAmount(shown);
      object.progressBarText->SetText(fmt::format("{} / {}", object.currentProgress, object.maxProgress));
    } else if (i < currentCocktail) {
      object.progressBarText->SetText(fmt::format("{} / {}", object.maxProgress, object.maxProgress));
      // AnyCocktailOpen reads this flag to decide whether the blender may pour.
      object.filled = true;
      object.progressBar->SetFillAmount(1);
      shown = 1;
    }
    // Later cocktails are skipped, so their bars keep the scale they had until their turn comes.
    if (i <= currentCocktail) {
      object.cocktailItem->Animation(shown, i);
      Tween::Scale(*object.progressHolder, 1, kHolderSeconds, Ease::OutSine);
    }
  }
}

// Takes over from the blender once the pour has been shown: it changes the progress first, then
// the screen, then pays and saves, and last starts the sequence that hands control back to the
// player.
void CocktailEventManager::Poured(const CocktailPour& pour) {
  // Read before ApplyPour, because currentCocktail may name the next cocktail afterwards, while
  // the reward animation and the check mark belong to the one just filled.
  const int current = userEventProgress.currentCocktail;
  const CocktailPay pay = ApplyPour(userEventProgress, cocktailEventRoundData, pour);
  OnBlenderToolText.Raise(userEventProgress.tool);
  if (pour.full) {
    Quorin::Debugger::Log(fmt::format("Coinss : {}   Flowers : {}", pay.coins, pay.flowers), "");
    if (const Ref<CocktailObject> object = CocktailAt(current)) {
      if (CocktailItemRewardAnim::Instance) CocktailItemRewardAnim::Instance->AddRewardWithAnimation(*object);
    }
    OnCocktailProgress.Raise(0, current);
  }
  // The payment and the progress that records it leave in one frame, so that a kill keeps both or neither.
  Pay(pay);
  SaveProgress();
  OnCheckRoundComplete.Raise(pour.full);
  // Started for a partial pour too, since this sequence is what turns the button on and lifts the
  // touch blocker.
  roundComplete = Run(CheckRoundCompleteEnum(pour.full));
}

// Marks a cocktail as full right after its pour, without laying out the whole round again. Only
// the index matters; the progress argument is ignored.
void CocktailEventManager::CocktailProgress(int /*progress*/, int cocktail) {
  if (const Ref<CocktailObject> object = CocktailAt(cocktail)) {
    Tween::Scale(*object->checkImage, 1, kCheckSeconds, Ease::OutSine);
    object->horizontalLayout->SetActive(false);
  }
}

engine::Sequence CocktailEventManager::CheckRoundCompleteEnum(bool full) {
  if (full) {
    if (RoundAwaitsCollect(userEventProgress)) {
      // The touch blocker set by the blender stays up through this pause, so the player cannot
      // press anything between the last pour and the round's end.
      co_await Wait(kRoundPauseSeconds);
      RoundCompleted.Raise();
      OnCocktailCleanOut.Raise();
    } else if (const Ref<CocktailObject> next = CocktailAt(userEventProgress.currentCocktail)) {
      // The next cocktail's bar was scaled to nothing at the start of the round and comes into
      // view here.
      Tween::Scale(*next->progressHolder, 1, kHolderSeconds, Ease::OutSine);
    }
  }
  // Undoes the blocks set by Blend and Blending. A partial pour gets here without any wait, a
  // finished round only after the pause.
  blenderObject->btn->SetInteractable(true);
  TouchBlocker(false);
}

void CocktailEventManager::CocktailGame_RoundComplete() {
  // Arms one collect for this completion; CollectToRoundReward does nothing without it.
  collectArmed = true;
  // Once the whole event is complete, further rounds skip the round popup and are collected
  // without a press.
  if (eventIsComplete) {
    CollectToRoundReward();
  } else {
    OpenPopup(*roundCompletePUP);
    // Rounds count from 0 in the progress and from 1 on screen, so round 0 is announced as 1.
    if (CocktailGameRoundComplete::Instance)
      CocktailGameRoundComplete::Instance->RoundLevel(userEventProgress.currentRound + 1);
  }
  RoundUpItem.Raise();
  blenderObject->btn->SetInteractable(true);
}

void CocktailEventManager::CollectToRoundReward() {
  // Disarmed before anything is paid, so a second press on the collect button, or a call with no
  // finished round, pays nothing.
  if (!collectArmed) return;
  collectArmed = false;
  CollectButtonPressed.Raise();

  const int roundCount = maxRound + 1;
  const bool wasComplete = eventIsComplete;
  // Changes the progress, so it must run before the listing, the payment and the save, which all
  // use its outcome.
  const CocktailCollect collect = CollectRound(userEventProgress, cocktailEventRoundData, roundCount);
  // The listing names the round just reached, past the last one when the event has just been completed.
  const int listed = collect.eventCompleted ? roundCount : userEventProgress.currentRound;
  ShowRewardsPUP(listed);
  // Kept only while the event was not yet complete before this collect; later collects leave the
  // stored final rewards as they are.
  if (!wasComplete) finalRewards = cocktailEventRoundData.finalRewards;
  if (collect.eventCompleted) {
    eventIsComplete = true;
    if (CocktailGameRewardPUP::Instance) CocktailGameRewardPUP::Instance->StartEventCompleteAnimation();
  }
  // No wait stands between the payment and the save, for the same reason as in Poured.
  Pay(collect.pay);
  SaveProgress();
  // Comes last because it replaces cocktailEventRoundData, from which the collect and the final
  // rewards above still read the finished round.
  ReadRoundData(userEventProgress.currentRound);
}

void CocktailEventManager::Update() {
  if (eventID.empty()) return;
  const Quorin::Event::EventTimer* timer = Events().FindTimer(eventID);
  // Refreshed before the return below, so the clock keeps updating after the time is up. Without a
  // timer it is blank.
  timerText->SetText(timer ? timer->digitalTime : std::string());
  if (oneTime || leaving) return;
  // A timer that is gone counts as run out. The oneTime flag lets the popup open once, not on each
  // frame.
  if (!timer || timer->remaningTime <= 0) {
    oneTime = true;
    Quorin::Debugger::Log("Time is up!!", "");
    ShowTimeIsUp();
  }
}

// Ends play while the scene stays open. Dropping the two subscriptions keeps a round check that is
// still in its pause from opening a popup or collecting after the end.
void CocktailEventManager::ShowTimeIsUp() {
  forceClose = true;
  RoundCompleted.Unsubscribe(this);
  EventCompleted.Unsubscribe(this);
  // Goes straight to the menu manager, because this class's OpenPopup refuses once forceClose is
  // set.
  ui::MenuManager::Instance->OpenPopup(*timesIsupPUP);
}

void CocktailEventManager::OpenPopup(ui::Popup& popup) {
  if (forceClose) return;
  ui::MenuManager::Instance->OpenPopup(popup);
}

void CocktailEventManager::ShowOutOfPUP() { OpenPopup(*outOfPUP); }

// Lists a round the caller names: after a collect that is the round just reached, which may lie
// one past the last.
void CocktailEventManager::ShowRewardsPUP(int currentRound) {
  if (forceClose) return;
  OpenPopup(*rewardsPUP);
  if (CocktailGameRewardPUP::Instance) CocktailGameRewardPUP::Instance->ListRewardItem(currentRound, false);
}

void CocktailEventManager::ShowRewardsPUP() {
  if (forceClose) return;
  OpenPopup(*rewardsPUP);
  if (CocktailGameRewardPUP::Instance)
    CocktailGameRewardPUP::Instance->ListRewardItem(userEventProgress.currentRound, true);
}

void CocktailEventManager::ShowCompleteRoundPUP() { OpenPopup(*roundCompletePUP); }

void CocktailEventManager::ShowCompleteEventPUP() { OpenPopup(*eventCompletePUP); }

void CocktailEventManager::ShowHowToPlay() {
  // Written whether the help opened by itself or from the info button; InitEvent reads it on the
  // next visit.
  engine::Prefs::SetInt(PlayerPrefsKeys::CocktailGameFirstPlayTime, 1);
  OpenPopup(*howToPlayPUP);
}

void CocktailEventManager::ClosePUP() {
  // After the time is up the close buttons do nothing, so the popup stays until the player leaves
  // the scene.
  if (forceClose) return;
  ui::MenuManager::Instance->ClosePopup();
}

void CocktailEventManager::TouchBlocker(bool state) { touchBlocker->SetActive(state); }

void CocktailEventManager::SetBlenderToolText(int tool) { blenderObject->toolCountText->SetNumber(tool); }

void CocktailEventManager::SaveProgress() {
  // Send transmits this stored document, so a change to the progress reaches the server only after
  // passing through here.
  cocktailUserData = userEventProgress.ToDocument();
  Send();
}

// Sends the document as SaveProgress last built it, not the live progress; without a document or a
// sender it does nothing. The events manager's cocktail id is preferred, and the id copied by
// InitEvent stands in when that is empty.
void CocktailEventManager::Send() {
  const std::string& target = Events().CocktailEventID().empty() ? eventID : Events().CocktailEventID();
  if (cocktailUserData && SendEventData::Instance)
    SendEventData::Instance->SendDataToServer(*cocktailUserData, target);
}

void CocktailEventManager::OpenMainScene() { Leave(/*save=*/true); }

void CocktailEventManager::ForceOpenMainScene() { Leave(/*save=*/true); }

void CocktailEventManager::EventIsOverButton() { Leave(/*save=*/false); }

// Several buttons and the failed loads of InitEvent all end here. The flag lets the first call
// through and drops the rest, and it also stops Update from announcing the end of the time during
// the exit.
void CocktailEventManager::Leave(bool save) {
  if (leaving) return;
  leaving = true;
  leave = Run(Leaving(save));
}

engine::Sequence CocktailEventManager::Leaving(bool save) {
  // Only a progress that came from the backend may go back to it.
  if (save && isUserDataFetched) Send();
  // Called on the menu manager directly, since ClosePUP does nothing once the time is up.
  ui::MenuManager::Instance->ClosePopup();
  co_await engine::NextFrame();
  // The unload takes this scene, and this sequence with it.
  Events().LeaveEventScene();
}
