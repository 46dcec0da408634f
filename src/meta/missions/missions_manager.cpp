/*
 * Runs the timed mission from login to payout: a login reads the settings and the account's
 * progress, a round's summary adds what was collected, and the popup then animates the items and
 * lets milestones be claimed. Progress is counted and saved when the summary opens, before any
 * animation starts. The live amounts are kept in one list, while a second set of fields mirrors
 * what the account last loaded or saved; the mission's ID and list positions connect the two. The
 * end date and the availability flag together decide whether the countdown and the notices run.
 */
#include "meta/missions/missions_manager.h"

#include <algorithm>

#include "backend/network_manager.h"
#include "backend/online_game_settings.h"
#include "backend/results.h"
#include "bingo/round/bingo_manager.h"
#include "bingo/selection/card_selection_menu.h"
#include "bingo/tutorial/tutorial_manager.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/log.h"
#include "engine/system/prefs.h"
#include "engine/system/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/missions/mission_collected_item.h"
#include "meta/missions/mission_item_slot.h"
#include "meta/missions/mission_mile_stone.h"
#include "meta/quests/quest_rules.h"
#include "meta/quests/quests_manager.h"
#include "meta/rewards/reward_grants.h"
#include "player/player_manager.h"
#include "player/player_prefs_keys.h"
#include "shell/analytics/game_analytics_manager.h"
#include "shell/audio/sfx_storage.h"
#include "shell/dialogs/stackable_popups_manager.h"
#include "shell/foundations/debugger.h"
#include "shell/localization/localization_manager.h"
#include "shell/motion/effects_manager.h"
#include "shell/motion/point_to_point_motion.h"

namespace {

const engine::Registration<MissionsManager> kRegistration(
    "MissionsManager",
    {{"CheckMissionsState", &MissionsManager::CheckMissionsState}, {"HidePUP", &MissionsManager::HidePUP}});

constexpr std::uint64_t kMissionStream = 0x3155;
constexpr const char* kLastReceivedMission = "LAST_RECEIVED_MISSION";
constexpr const char* kMissionStartDate = "MISSION_START_DATE";
constexpr std::int64_t kDaySeconds = 86'400;
constexpr std::int64_t kHourSeconds = 3'600;
constexpr int kTutorialDone = 3;
constexpr float kCloseAfterItems = 2;
constexpr float kCloseAfterClaim = 1.5F;
constexpr float kItemsFlyAfter = 1;
constexpr float kPulseScale = 1.05F;
constexpr int kMostFlyingIcons = 2;
constexpr float kIconDelay = 0.2F;
constexpr float kIconFlight = 0.35F;
constexpr float kCelebrateAfter = 0.4F;
constexpr float kDoneSeconds = 3;
constexpr float kCloseAfterDone = 0.5F;

const Source kMileStoneSource{.reason = Reason::CompleteMissionMileStone,
                              .place = Place::reward,
                              .item = Item::CompleteMissionMileStone};

// The letter is taken as unsigned char because std::tolower is undefined for the negative values
// that a plain char can hold. It works on single bytes.
std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return text;
}

}  // namespace

void MissionsManager::Awake() {
  Instance = this;
  random = SideStream(engine::Random::Game(), kMissionStream);
  MissionsPUP->OnShow.Subscribe(this, &MissionsManager::OnMenuShow);
  MissionsPUP->OnHideComplete.Subscribe(this, &MissionsManager::OnMenuHideComplete);
  // The next popup of the queue may open before this one has finished hiding, so the back key returns at
  // once.
  MissionsPUP->OnHide.Subscribe(this, [] { ui::MenuManager::Instance->SetBackEnabled(true); });
  // Progress is added when the summary opens and the popup is queued when it closes. The second
  // handler looks at the amounts that the first has updated.
  roundSummaryMenu->OnShow.Subscribe(this, &MissionsManager::IncreaseMissionProgress);
  roundSummaryMenu->OnHide.Subscribe(this, &MissionsManager::InitiateMissionProgress);
  lobbyMenu->OnShow.Subscribe(this, &MissionsManager::OnLobbyShow);
}

void MissionsManager::Start() {
  PlayerManager::Instance->OnPlayerLogin.Subscribe(this, &MissionsManager::OnPlayerLogin);
  StackablePopupsManager::Instance->OnQueueEmpty.Subscribe(this, [this] {
    // The request is cleared before the popup is added, so one request queues it once even if the
    // queue empties again.
    if (std::exchange(popupWaits, false)) StackablePopupsManager::Instance->AddPopup(MissionsPUP);
  });
  // Hidden until a login reads a mission with a valid end date.
  lobbyMissionsBTN->SetActive(false);
  LocalizationManager::Instance->OnLanguageChanged.Subscribe(this, &MissionsManager::ShowTexts);
}

// Builds every text from the untranslated names, so it serves both set-up and a change of
// language. The new-mission texts are only stored here; NewMissionReceived puts them on the
// widgets.
void MissionsManager::ShowTexts() {
  if (!missionName.empty()) {
    newMissionTitle = Translate(missionName) + Translate(" Mission");
    newMissionDescription = Translate(missionDescription);
  }
  if (shownTitle.empty()) return;
  missionTitleTXT->SetText(Translate(shownTitle));
  missionIsCompletedTXT->SetText(Translate(shownTitle) + Translate(" mission is completed"));
}

double MissionsManager::Now() const { return engine::Time::UnixSeconds(); }

// Login and set-up.

void MissionsManager::OnPlayerLogin(const Networking::IAccountDetailsData& details, bool explicitLinking) {
  // Without a mission set up by this login they count for nothing, as after a summary.
  const std::vector<int> paidBefore = std::exchange(waitingItems, {});
  const Networking::NetworkData data = details.ScriptData ? *details.ScriptData : Networking::NetworkData();
  const std::string userId = data.GetString("userId").value_or("");
  // lastUserId is empty before the first login, when there is nothing of another account to clear.
  if (!lastUserId.empty() && userId != lastUserId) {
    // Another account's counts and flags must not be kept, or saved under this one.
    for (MissionItem& item : items) item.CurrentAmount = 0;
    for (MissionItem& item : missionItems) item.CurrentAmount = 0;
    loadedMissionID.clear();
    loadedAllRewardsClaimed = false;
    loadedCollectedItemsCount.clear();
    loadedCollectedMileStones.clear();
  }
  lastUserId = userId;
  // Absent or damaged progress leaves the loaded fields alone, so the same account keeps what it
  // last loaded or saved in this run.
  if (const std::optional<MissionProgress> progress = ReadMissionProgress(data.Child("missionProgress"))) {
    loadedMissionID = progress->missionID;
    loadedAllRewardsClaimed = progress->allRewardsClaimed;
    loadedCollectedItemsCount = progress->collectedItemsCount;
    loadedCollectedMileStones = progress->collectedMileStones;
  }
  const Networking::NetworkData settings = OnlineGameSettings::Document();
  const Networking::NetworkData mission = settings.Child("mission");
  if (mission.IsEmpty()) return;
  // A linking login keeps the mission that was read before and only has the account's progress
  // applied to it below.
  if (!explicitLinking) {
    const MissionSettings read = ReadMissionSettings(mission);
    missionName = read.missionName;
    missionDescription = read.missionDescription;
    missionID = read.missionID;
    missionEndDate = read.missionEndDate;
    newMissionTitle = Translate(missionName) + Translate(" Mission");
    newMissionDescription = Translate(missionDescription);
    // The comparison must come before the new ID is stored, or no mission would ever count as new.
    if (engine::Prefs::GetString(kLastReceivedMission) != missionID) receivedNewMission = true;
    engine::Prefs::SetString(kLastReceivedMission, missionID);
    _missionEndDate = read.endsAt;
    if (!_missionEndDate) {
      engine::Log::Error("The mission's end date is not of the form \"dd/MM/yyyy HH:mm:ss\": " +
                         missionEndDate);
      return DisableMission(true);
    }
    lobbyMissionsBTN->SetActive(true);
    // An ended mission keeps its lobby button visible but not clickable, and is still set up
    // below.
    if (static_cast<double>(*_missionEndDate) <= Now()) {
      DisableMission(true);
    } else {
      noMissionAvailable = false;
      lobbyMissionsBTN->SetInteractable(true);
    }
    GSMissionMileStones = read.mileStones;
    items = read.items;
  }
  // Only a linking login can get here without an end date, when no ordinary login has read one.
  if (!_missionEndDate) return;
  // Has to come before the set-up, which copies the items; the other way round the rows and the
  // total would miss the saved amounts.
  ApplyLoadedProgress(items);
  InitializeMissions(items, missionName, missionEndDate, GSMissionMileStones);
  // Has to follow the set-up: before it, the entries would only go back into waitingItems.
  AddCollectedItems(paidBefore);
}

void MissionsManager::ApplyLoadedProgress(std::vector<MissionItem>& loaded) {
  // Progress saved for a different mission is ignored, since its counts belong to other items.
  if (missionID != loadedMissionID) return;
  allRewardsClaimed = loadedAllRewardsClaimed;
  // Matches by position up to the shorter list. Items beyond the saved counts keep their amount,
  // and surplus counts are dropped.
  for (std::size_t i = 0; i < loaded.size() && i < loadedCollectedItemsCount.size(); ++i) {
    // A target lowered since the save caps what was collected.
    loaded[i].CurrentAmount = std::clamp(loadedCollectedItemsCount[i], 0, loaded[i].RequiredAmount);
  }
}

void MissionsManager::AssignIcons(std::vector<MissionItem>& list) const {
  const std::vector<engine::Picture>& icons = *itemIcons;
  if (icons.empty()) return;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The place in the list is the fallback, wrapping round: with 4 icons, the item at index 5
    // takes icon 1. A name match regardless of case replaces it, and the last match wins.
    std::size_t pick = i % icons.size();
    const std::string name = Lower(list[i].MissionItemName);
    for (std::size_t k = 0; k < itemIconNames->size() && k < icons.size(); ++k) {
      if (Lower((*itemIconNames)[k]) == name) pick = k;
    }
    list[i].Icon = icons[pick];
  }
}

// An index below this is valid in both the items and the rows, which the collection animation
// relies on.
int MissionsManager::ActiveRows() const {
  return static_cast<int>(std::min(missionItems.size(), missionSlots.size()));
}

// Milestones configured beyond the available widgets are left out of claiming and saving.
int MissionsManager::ActiveMileStones() const {
  return static_cast<int>(std::min(GSMissionMileStones.size(), missionMileStones.size()));
}

// Fills the popup from the given data and may run again at a later login. Rows and milestones are
// fixed widgets, so those without data are switched off and the others are switched on again.
void MissionsManager::InitializeMissions(
    const std::vector<MissionItem>& Missions, const std::string& title, const std::string& remaingTime,
    const std::vector<std::vector<MileStoneRewardData>>& missionMileStonesData) {
  missionItems = Missions;
  // The rows set how many items a mission can have.
  if (missionItems.size() > missionSlots.size()) missionItems.resize(missionSlots.size());
  AssignIcons(missionItems);
  shownTitle = title;
  ShowTexts();
  remainingTimeTXT->SetText(remaingTime);
  for (std::size_t i = 0; i < missionSlots.size(); ++i) {
    missionSlots[i]->SetActive(i < missionItems.size());
    if (i < missionItems.size()) missionSlots[i]->Initialize(missionItems[i], static_cast<int>(i));
  }
  // Comes after the list has been cut to the rows, so items without a row do not count towards the
  // total.
  UpdateTotalCollectedItems();
  // Saved claim flags apply only to the mission they were saved for; a missing flag reads as
  // unclaimed.
  const bool sameMission = missionID == loadedMissionID;
  for (std::size_t m = 0; m < missionMileStones.size(); ++m) {
    const bool configured = m < missionMileStonesData.size();
    missionMileStones[m]->SetActive(configured);
    if (!configured) continue;
    const bool claimed =
        sameMission && m < loadedCollectedMileStones.size() && loadedCollectedMileStones[m] == 1;
    missionMileStones[m]->InitializeMileStone(missionMileStonesData[m], claimed, static_cast<int>(m));
  }
  CloseBTN->SetActive(true);
  initialized = true;
  // Clears at once a completion message that an earlier C_MissionDone may have left showing.
  if (IsMissionAvailable()) MissionsDoneUIE->HideImmediate();
  RemainingTimeWarning();
  // receivedNewMission stays set for the whole run, so the second flag keeps a later login from
  // announcing the mission again.
  if (receivedNewMission && !newMissionAnnounced) {
    newMissionAnnounced = true;
    NewMissionReceived(*missionBadge);
  }
  QuestsManager::Instance->IncreaseActiveConditionalQuests();
}

void MissionsManager::UpdateTotalCollectedItems() {
  // Recounted from zero instead of adjusted, so the total matches the items after a set-up as well
  // as after an addition.
  TotalCollectedItems = 0;
  for (const MissionItem& item : missionItems) TotalCollectedItems += item.CurrentAmount;
  totalCollectedItemsTXT->SetText(std::to_string(TotalCollectedItems) + "/1200");
}

// Items on cards.

std::vector<int> MissionsManager::GetUniqueRandomItems(int count, std::vector<int>& remainingItems) const {
  return UniqueRandomItems(missionItems, count, remainingItems, random);
}

// After a round.

bool MissionsManager::b_CollectedAnyItemsInSession() const {
  return !BingoManager::Instance->GetCurrentSessionMissionItems().empty();
}

bool MissionsManager::b_MissionCompleted() const {
  // all_of is true for an empty list, so a mission without items has to be ruled out first.
  if (!initialized || missionItems.empty()) return false;
  return std::ranges::all_of(missionItems, &MissionItem::Finished);
}

bool MissionsManager::CheckAnyClaimableReward() const {
  for (int m = 0; m < ActiveMileStones(); ++m) {
    const MissionMileStone& mileStone = *missionMileStones[m];
    // Reaching the required amount exactly is enough: a milestone at 50 can be claimed with a
    // total of 50.
    if (!mileStone.isRewardsClaimed && mileStone.GetRequiredAmount() <= TotalCollectedItems) return true;
  }
  return false;
}

void MissionsManager::IncreaseMissionProgress() {
  // Without a mission set up the round's items are dropped here, whereas AddCollectedItems would
  // hold them for the next login.
  if (initialized) AddCollectedItems(BingoManager::Instance->GetCurrentSessionMissionItems());
}

// Counts first, then refreshes the total and the milestones, and saves last, so that the save
// carries the new amounts.
void MissionsManager::AddCollectedItems(const std::vector<int>& collected) {
  if (collected.empty()) return;
  if (!initialized) {
    // A round paid at a login may come before the mission that the login sets up.
    waitingItems.insert(waitingItems.end(), collected.begin(), collected.end());
    return;
  }
  for (const auto& [index, count] : CountCollected(collected)) {
    // Entries whose index has no item in this mission are skipped.
    if (index >= 0 && index < std::ssize(missionItems)) missionItems[index].IncreaseProgress(count);
  }
  UpdateTotalCollectedItems();
  for (int m = 0; m < ActiveMileStones(); ++m) missionMileStones[m]->UpdateClaimState(false);
  SaveProgressToGameSparks();
}

void MissionsManager::InitiateMissionProgress() {
  // A round that brought items opens the popup with the collection display, and
  // returnedFromRoundSummary makes OnMenuShow block closing for it. A round without items only
  // brings the popup back while a completed mission has milestones left to claim, and it can then
  // be closed at once.
  if (b_CollectedAnyItemsInSession() && initialized) {
    UpdateCollectedItemsVisuals();
    returnedFromRoundSummary = true;
    QueueAfterOthers();
  } else if (initialized && b_MissionCompleted() && !AllMileStonesClaimed()) {
    QueueAfterOthers();
  }
}

void MissionsManager::QueueAfterOthers() {
  // The summary holds the queue until it has gone; what the round brought up, such as a level-up, comes
  // first.
  StackablePopupsManager& popups = *StackablePopupsManager::Instance;
  if (popups.isQueueEmpty()) {
    popups.AddPopup(MissionsPUP);
  } else {
    // Picked up by the OnQueueEmpty handler that Start subscribes.
    popupWaits = true;
  }
}

void MissionsManager::MissionItemAnimComplete() {
  // Goes on only with the last of the round's distinct items: with 3 of them, two calls just count
  // and the third continues. The counter then starts again at 0.
  if (++missionItemAnimCounter < uniqueCollectedItems) return;
  missionItemAnimCounter = 0;
  if (b_MissionCompleted()) {
    PlayerManager::Instance->RecordMissionCompleted();
    SaveProgressToGameSparks();
    OnMissionComplete.Raise();
  }
  // With nothing to claim the popup closes by itself; otherwise the player may claim and then close it.
  if (!CheckAnyClaimableReward()) {
    Invoke(kCloseAfterItems, [this] { HidePUP(); });
  } else {
    // Lifts the block on closing that OnMenuShow set.
    CloseBTN->SetActive(true);
    ui::MenuManager::Instance->SetBackEnabled(true);
  }
}

// Milestones.

void MissionsManager::PayMileStoneReward(const MileStoneRewardData& reward, Node& from) {
  const int amount = reward.rewardAmount;
  // A missing count reads as 0, so such a reward pays nothing.
  if (amount <= 0) return;
  PayReward({reward.rewardName, amount}, {.source = kMileStoneSource, .flight = Flight{&from, 0}});
}

// The milestone's isRewardsClaimed must be set before this call, because the save and the check
// for remaining rewards both read it.
void MissionsManager::OnMileStoneClaimed(const MissionMileStone& mileStone) {
  SFXStorage::Instance->PlayRewardCelebration();
  // Reported counting from one: the milestone at index 0 is sent as "1".
  GameAnalyticsManager::Instance->RecordGA_DesignEvent(GA_DesignEventType::missionMilestone,
                                                       std::to_string(mileStone.MileStoneIndex() + 1),
                                                       GA_DesignEventAction::claimed);
  SaveProgressToGameSparks();
  OnMileStoneRewardClaim();
}

bool MissionsManager::AllMileStonesClaimed() const {
  // A mission without milestones does not count as fully claimed, so it is not saved as such and
  // does not start the completion message.
  if (ActiveMileStones() == 0) return false;
  for (int m = 0; m < ActiveMileStones(); ++m) {
    if (!missionMileStones[m]->isRewardsClaimed) return false;
  }
  return true;
}

// After the last milestone the completion message runs and closes the popup itself. Otherwise the
// popup closes after a short wait, unless another reward can be claimed already; then it stays
// open for that.
void MissionsManager::OnMileStoneRewardClaim() {
  if (AllMileStonesClaimed()) {
    missionDone = Run(C_MissionDone());
  } else if (!CheckAnyClaimableReward()) {
    Invoke(kCloseAfterClaim, [this] { HidePUP(); });
  }
}

// The popup closes about 3.5 seconds after the message appears: 3 while it is shown and 0.5 for it
// to hide.
engine::Sequence MissionsManager::C_MissionDone() {
  MissionsDoneUIE->Show();
  EffectsManager::Instance->PlayCelebrationVisuals(kCelebrateAfter);
  co_await Wait(kDoneSeconds);
  MissionsDoneUIE->Hide();
  co_await Wait(kCloseAfterDone);
  HidePUP();
}

// Sends the complete lists of counts and claim flags, not just the change, so it can be called
// after any step in any order.
void MissionsManager::SaveProgressToGameSparks() {
  std::vector<int> counts;
  for (const MissionItem& item : missionItems) counts.push_back(item.CurrentAmount);
  std::vector<int> mileStones;
  // Written as 1 or 0, which is the form that InitializeMissions compares with when it restores
  // the claims.
  for (int m = 0; m < ActiveMileStones(); ++m)
    mileStones.push_back(missionMileStones[m]->isRewardsClaimed ? 1 : 0);
  allRewardsClaimed = AllMileStonesClaimed();
  Networking::NetworkRequestData body;
  body.AddNumberList("itemsCollectedCount", counts)
      .AddBoolean("rewardClaimed", allRewardsClaimed)
      .AddNumberList("mileStonesCollected", mileStones);
  // What this account has now saved is what a link back to it will read.
  loadedMissionID = missionID;
  loadedAllRewardsClaimed = allRewardsClaimed;
  loadedCollectedItemsCount = counts;
  loadedCollectedMileStones = mileStones;
  // A failure is only logged. As each save carries the full state, the next successful one also
  // covers what this one lost.
  Networking::NetworkManager::Instance->SaveMissionProgress(
      missionID, body,
      {this, [](const Networking::INetworkResponse& answer) {
         if (answer.HasErrors) {
           Quorin::Debugger::Error("Failed to save mission progress. " + answer.ErrorMessage());
         }
       }});
}

// Other operations.

void MissionsManager::AddAutoDaubs(int amount) {
  // The stored count is raised first, so that the selection menu's check finds the new value.
  engine::Prefs::SetInt(PlayerPrefsKeys::FreeAutoDaubs,
                        engine::Prefs::GetInt(PlayerPrefsKeys::FreeAutoDaubs) + amount);
  CardSelectionMenu::Instance->CheckFreeAutoDaubStats();
}

void MissionsManager::DisableMission(bool disableMissionBTN) {
  // Only an ordinary login that finds a mission still running clears this again.
  noMissionAvailable = true;
  if (MissionsPUP->Visible()) ui::MenuManager::Instance->ClosePopup(*MissionsPUP);
  if (disableMissionBTN) lobbyMissionsBTN->SetInteractable(false);
}

double MissionsManager::GetTimeOneDayBeforeMissionEnds() const {
  const double now = Now();
  if (!IsMissionAvailable() || !_missionEndDate || b_MissionCompleted()) return now;
  // With 100,000 seconds left this lies 13,600 seconds ahead and is returned. With 50,000 left it
  // has already passed, so the answer is the present moment.
  const auto dayBefore = static_cast<double>(*_missionEndDate - kDaySeconds);
  return dayBefore >= now ? dayBefore : now;
}

void MissionsManager::RemainingTimeWarning() {
  // Warns at most once in a run, and not for a mission that is new in this run, which gets its
  // announcement instead.
  if (isWarned || !IsMissionAvailable() || receivedNewMission || !_missionEndDate) return;
  const auto left = *_missionEndDate - static_cast<std::int64_t>(Now());
  if (left >= kDaySeconds) return;
  isWarned = true;
  // Whole hours, rounded down: 86,399 seconds show 23, and less than an hour shows 0.
  remainingWarningTimeTXT->SetText(std::to_string(left / kHourSeconds) + Translate(" Hours Left To Finish"));
  // The warning is only prepared here; OnLobbyShow displays it once the tutorial allows.
  showRemainingTimeWarningUIE = true;
}

// Fills the announcement and leaves the showing to OnLobbyShow. A mission that has already ended
// is not announced and its start is not recorded.
void MissionsManager::NewMissionReceived(const engine::Picture& badge) {
  if (!IsMissionAvailable() || !_missionEndDate) return;
  newMissionBadge->SetPicture(badge);
  newMissionTitleTXT->SetText(newMissionTitle);
  newMissionBodyTXT->SetText(newMissionDescription);
  showNewMissionUIE = true;
  // The offset turns the Unix time into local time before it is written as text.
  engine::Prefs::SetString(kMissionStartDate, LocalDateText(static_cast<std::int64_t>(Now()) +
                                                            engine::Time::LocalOffsetSeconds()));
  engine::Log::Info("A new mission was receieved.");
}

// The popup.

void MissionsManager::OnMenuShow() {
  // After a round both ways of closing are blocked until the items have been shown. The flag is
  // cleared at once, so a later opening from the lobby is not blocked.
  if (returnedFromRoundSummary) {
    CloseBTN->SetActive(false);
    ui::MenuManager::Instance->SetBackEnabled(false);
    CollectedMissionItemsUIEG->Show();
    returnedFromRoundSummary = false;
  }
  // Started anew at each opening, because the countdown ends by itself while the text still shows
  // days.
  updatingTimer = Run(RemainingTimeCountdown());
}

void MissionsManager::OnMenuHideComplete() {
  updatingTimer = {};
  // Restored here as well, so that a block set for the animation does not outlast the popup,
  // however it was closed.
  CloseBTN->SetActive(true);
  ui::MenuManager::Instance->SetBackEnabled(true);
}

void MissionsManager::OnLobbyShow() {
  const int step = engine::Prefs::GetInt(PlayerPrefsKeys::TutorialStep);
  // Notices wait while the player is new or in the middle of the tutorial. Their flags stay set
  // meanwhile, so a later visit to the lobby shows them.
  if (TutorialManager::Instance->isNewPlayer || (step != 0 && step != kTutorialDone)) return;
  if (showNewMissionUIE) {
    newMissionUIE->Show();
    showNewMissionUIE = false;
  }
  if (showRemainingTimeWarningUIE) {
    remainingWarningTimeUIE->Show();
    showRemainingTimeWarningUIE = false;
  }
}

void MissionsManager::HidePUP() {
  // The delayed closes may come when the player has already closed the popup, so nothing is done
  // unless it is visible.
  if (MissionsPUP->Visible()) ui::MenuManager::Instance->ClosePopup(*MissionsPUP);
}

// With a day or more left the text is set once and the sequence ends. Below that it is rewritten
// each second until the time is up, when the mission is disabled and the popup with it.
engine::Sequence MissionsManager::RemainingTimeCountdown() {
  while (IsMissionAvailable() && _missionEndDate) {
    const auto left = *_missionEndDate - static_cast<std::int64_t>(Now());
    const MissionCountdown shown = MissionCountdownText(left, Translate("Ends in : "), Translate(" days."));
    remainingTimeTXT->SetText(shown.text);
    if (!shown.refreshes) co_return;
    if (left <= 0) {
      DisableMission(true);
      co_return;
    }
    co_await Wait(1);
  }
}

// Fills the widgets without gaps: k advances only for an item that exists, and items beyond the
// last widget are not shown. All widgets are switched off first, so none keeps an earlier round's
// item.
void MissionsManager::UpdateCollectedItemsVisuals() {
  const auto counts = CountCollected(BingoManager::Instance->GetCurrentSessionMissionItems());
  for (const Ref<MissionCollectedItem>& widget : collectedItems) widget->SetActive(false);
  std::size_t k = 0;
  for (const auto& [index, count] : counts) {
    if (index < 0 || index >= std::ssize(missionItems)) continue;
    if (k >= collectedItems.size()) break;
    collectedItems[k]->InitializeItem(missionItems[index].Icon, count);
    collectedItems[k]->SetActive(true);
    ++k;
  }
}

void MissionsManager::CheckMissionsState() {
  UpdateMissionVisuals();
  SFXStorage::Instance->PlayRewardCelebration();
}

void MissionsManager::UpdateMissionVisuals() {
  std::vector<std::pair<int, int>> counts;
  for (const auto& entry : CountCollected(BingoManager::Instance->GetCurrentSessionMissionItems())) {
    // Drops the same entries as UpdateCollectedItemsVisuals, since the items were cut to the
    // number of rows. The pair at place k therefore belongs to the widget at place k, from which
    // its icons take off.
    if (entry.first >= 0 && entry.first < ActiveRows()) counts.push_back(entry);
  }
  collectedAnimation = Run(CollectedItemsAnimation(std::move(counts)));
}

// The counts are taken by value because the sequence goes on after its caller has returned.
engine::Sequence MissionsManager::CollectedItemsAnimation(std::vector<std::pair<int, int>> counts) {
  // Set before any row starts to fill, as MissionItemAnimComplete measures the signals against it.
  uniqueCollectedItems = static_cast<int>(counts.size());
  missionItemAnimCounter = 0;
  // No row will signal completion in this case, so the block on closing has to be lifted here.
  if (counts.empty()) {
    CloseBTN->SetActive(true);
    ui::MenuManager::Instance->SetBackEnabled(true);
    co_return;
  }
  // Items beyond the widgets get no flying icons, but their rows are still filled below.
  for (std::size_t k = 0; k < counts.size() && k < collectedItems.size(); ++k) {
    const auto [index, count] = counts[k];
    AnimateCollectedItem(index, count, missionItems[index].Icon, &collectedItems[k]->GetNode(),
                         missionSlots[index]->GetNode().Position());
  }
  // Lets the icons land first: the second one leaves after 0.4 seconds and flies for 0.35, so it
  // arrives at 0.75, before the rows fill at 1.
  co_await Wait(kItemsFlyAfter);
  for (const auto& [index, count] : counts) {
    MissionItemSlot& row = *missionSlots[index];
    row.IncreaseProgress(count);
    // A finished item signals from the end of its fill instead.
    row.PlayCollectedEffect(kPulseScale, false, !missionItems[index].Finished);
  }
}

void MissionsManager::AnimateCollectedItem(int /*itemIndex*/, int value, const engine::Picture& itemIcon,
                                           Ref<Node> startPoint, engine::Vec2 endPoint) {
  if (value <= 0) return;
  // The number of icons only hints at the count: 1 item sends one icon, 7 items send two.
  const int flying = std::clamp(value, 1, kMostFlyingIcons);
  int k = 1;
  for (const Ref<PointToPointMotion>& icon : animCollectedItemsPool) {
    if (k > flying) break;
    // Icons still in flight are passed over, so when the pool runs short fewer icons fly and the
    // counts are unaffected.
    if (icon->inMotion()) continue;
    icon->icon().SetPicture(itemIcon);
    icon->GoTo(startPoint, endPoint, static_cast<float>(k) * kIconDelay, kIconFlight, true);
    ++k;
  }
}
