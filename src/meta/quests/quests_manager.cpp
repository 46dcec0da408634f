/*
 * Keeps a daily and a weekly quest list through shared helpers that take a `daily` flag and pick
 * the pool, rows, preference key and draw by it. Start restores or makes each draw, and a login
 * then feeds the account's saved records into the drawn quests. Progress and claims go out through
 * the queue of the quest network manager. When a window has run out, a new cycle clears the old
 * quests, drops what they had queued, draws again, saves the new records and initialises the
 * quests from that same body. The order inside a cycle matters, because the draw reads the stored
 * window start to decide whether the old list may be kept.
 */
#include "meta/quests/quests_manager.h"

#include <algorithm>

#include "backend/network_manager.h"
#include "backend/results.h"
#include "bingo/powerups/powerup_storage.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu.h"
#include "engine/system/log.h"
#include "engine/system/prefs.h"
#include "engine/system/time.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "meta/daily/daily_rewards.h"
#include "meta/quests/quest_network_manager.h"
#include "meta/quests/quest_slot.h"
#include "meta/rewards/reward_grants.h"
#include "player/player_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/audio/sfx_storage.h"
#include "shell/dialogs/stackable_popups_manager.h"
#include "shell/foundations/debugger.h"
#include "shell/foundations/z_helper.h"
#include "shell/localization/localization_manager.h"

namespace {

const engine::Registration<QuestsManager> kRegistration("QuestsManager",
                                                        {{"OpenPanel", &QuestsManager::OpenPanel}});

constexpr std::int32_t kDailySeconds = 86'400;
/// A missing daily window reads as one that ended this long ago.
constexpr std::int32_t kMissingWindowAge = 20;
// The 7LL makes the product, 604,800, a 64-bit value like the rest of the weekly arithmetic; the
// daily clock works in 32 bits.
constexpr std::int64_t kWeeklySeconds = 7LL * 86'400;
constexpr float kTick = 1;
// How long a claimed row stays in its place before the lists are rearranged.
constexpr float kRowHideSeconds = 0.4F;
constexpr std::uint64_t kQuestStream = 0x51E57;
// Keys of the two record lists inside the account's script data, read at login and again through
// SavedList.
constexpr const char* kDailyKey = "questsData";
constexpr const char* kWeeklyKey = "weeklyQuestsData";

const Source kQuestSource{
    .reason = Reason::CompleteQuests, .place = Place::reward, .item = Item::CompleteQuests};

// Handed to PayTallyReward as a plain function pointer, so it must keep this signature and cannot
// capture anything. It never asks for the ultimate group.
PowerupDraw QuestPowerupDraw(int amount) {
  const PowerupSplit split = SplitQuestPowerups(amount);
  return {.common = split.common, .super = split.super, .epic = split.epic};
}

}  // namespace

QuestsManager::QuestsManager() : _questNetworkManager(std::make_unique<QuestNetworkManager>()) {}
// Defined here because the header only forward-declares QuestNetworkManager, and the unique_ptr
// needs the complete type to delete it.
QuestsManager::~QuestsManager() = default;

void QuestsManager::Awake() {
  Instance = this;
  random = SideStream(engine::Random::Game(), kQuestStream);
  // Before any other listener of the login: the mission may report its set-up within the same event, ahead
  // of this manager's own handler.
  PlayerManager::Instance->OnPlayerLogin.Subscribe(this, [this](const auto&, bool) { loginHandled = false; });
}

void QuestsManager::Start() {
  // The second of two login subscriptions: the one in Awake lowers loginHandled, and this handler
  // raises it again once the records are in.
  PlayerManager::Instance->OnPlayerLogin.Subscribe(this, &QuestsManager::OnPlayerLogin);
  DailyRewards::Instance->OnDataUpdated.Subscribe(this, &QuestsManager::OnDailyTimeUpdated);
  cardSelectionMenu->OnShow.Subscribe(this, &QuestsManager::OnOutOfGameplay);
  lobbyMenu->OnShow.Subscribe(this, &QuestsManager::OnOutOfGameplay);
  myPopup->OnShow.Subscribe(this, &QuestsManager::OnPopupShow);
  myPopup->OnHide.Subscribe(this, &QuestsManager::OnPopupHide);
  // This only settles which quests are in the lists. Their saved progress comes later, with
  // InitializeQuests and InitializeWeeklyQuests.
  InitializeRandomDailyQuests(false);
  InitializeRandomWeeklyQuests(false);
}

void QuestsManager::Update() { _questNetworkManager->Tick(engine::Time::Delta()); }

// Unix seconds shifted by the device's time zone, so that the weekly start is stored and compared
// as a local date. Callers cut it to whole seconds.
double QuestsManager::LocalNow() const {
  return engine::Time::UnixSeconds() + engine::Time::LocalOffsetSeconds();
}

// Windows.

std::int32_t QuestsManager::RemainTimeSeconds() {
  const std::int32_t now = DailyClock(engine::Time::UnixSeconds(), engine::Time::LocalOffsetSeconds());
  // Asking for the time left can write the preference: without a stored start, one is saved that
  // has already run out, which makes the next CheckTimer begin a cycle.
  if (!engine::Prefs::HasKey(*firstPlayTime)) {
    // The subtraction is done unsigned, so a clock reading near the lowest 32-bit value wraps
    // round instead of overflowing a signed integer. The start lies 86,400 + 20 seconds back: with
    // now at 100,000 it is 13,580.
    engine::Prefs::SetInt(*firstPlayTime, static_cast<std::int32_t>(static_cast<std::uint32_t>(now) -
                                                                    kDailySeconds - kMissingWindowAge));
  }
  return DailySecondsLeft(engine::Prefs::GetInt(*firstPlayTime), now);
}

void QuestsManager::CheckTimer() {
  if (RemainTimeSeconds() > 0) return;
  // The cycle must run before the new start is stored. It is not forced, so InitializeRandom
  // discards the old draw only because it still sees the window as ended; with the start moved
  // first, it would restore the same quests.
  StartNewQuestsCycle(false);
  engine::Prefs::SetInt(*firstPlayTime,
                        DailyClock(engine::Time::UnixSeconds(), engine::Time::LocalOffsetSeconds()));
}

std::int64_t QuestsManager::RemainWeeklyTime() {
  const auto now = static_cast<std::int64_t>(LocalNow());
  std::optional<std::int64_t> start = ReadLocalDate(engine::Prefs::GetString(*firstWeeklyPlayTime));
  // Unlike the daily window, a weekly one without a readable start begins now and has its full
  // week left, so no cycle is started for it.
  if (!start) {
    engine::Prefs::SetString(*firstWeeklyPlayTime, LocalDateText(now));
    start = now;
  }
  // A start 600,000 seconds ago leaves 604,800 - 600,000 = 4,800; a window that is over gives zero
  // or less.
  return *start + kWeeklySeconds - now;
}

void QuestsManager::CheckWeeklyTimer() {
  if (RemainWeeklyTime() > 0) return;
  // Forced, so the stored draw is ignored whatever the start time says.
  StartWeeklyQuestsCycle(true);
  engine::Prefs::SetString(*firstWeeklyPlayTime, LocalDateText(static_cast<std::int64_t>(LocalNow())));
}

void QuestsManager::OnDailyTimeUpdated() {
  CheckTimer();
  CheckWeeklyTimer();
}

// Draws.

void QuestsManager::InitializeRandomDailyQuests(bool forced) {
  engine::Log::Info("NOTEMPTY quest");
  InitializeRandom(/*daily=*/true, forced);
}

void QuestsManager::InitializeRandomWeeklyQuests(bool forced) { InitializeRandom(/*daily=*/false, forced); }

void QuestsManager::InitializeRandom(bool daily, bool forced) {
  // These references point at the members of the chosen list, so the rest of the method changes
  // the daily or the weekly state directly.
  const Fields<Quest>& pool = daily ? quests : weeklyQuests;
  const Fields<QuestSlot>& rows = daily ? slots : weeklySlots;
  std::vector<Ref<Quest>>& draw = daily ? randomDailyQuests : randomWeeklyQuests;
  std::vector<std::string>& indices = daily ? randomDailyQuestIndecies : randomWeeklyQuestIndecies;
  const std::string& key = daily ? *savedDailyRandomQuests : *savedWeeklyRandomQuests;
  draw.clear();
  indices.clear();
  // Limited by the smallest of the three, so quest i has a row i, which InitializeList and
  // Rearrange rely on. A draw size of 7 with 20 quests in the pool and 5 rows gives 5.
  const int count = std::min({*drawSize, pool.Count(), rows.Count()});
  // An ended window rules out the stored draw even when the call is not forced. Both calls may
  // also write a missing window start.
  const bool ended = daily ? RemainTimeSeconds() < 1 : RemainWeeklyTime() <= 0;
  const std::string stored = engine::Prefs::GetString(key);
  std::optional<std::vector<int>> kept;
  if (!ended && !forced && !stored.empty()) {
    if (daily) engine::Log::Info("NOTEMPTY quest");
    // A stored index that the pool no longer has makes a new draw.
    kept = ReadDraw(stored, pool.Count());
    // A longer stored draw is cut to its first entries, in memory only; a shorter one is kept as
    // it is until the next draw.
    if (kept && std::ssize(*kept) > count) kept->resize(count);
  }
  if (!kept) {
    // With an empty pool, no rows or a draw size of zero, the helper is not called and the list
    // stays empty.
    kept = count > 0 ? ZHelper::RandomizeWithoutRepeat(0, pool.Count(), count, random) : std::vector<int>();
    if (daily && !ended && !forced) {
      for (const int index : *kept) engine::Log::Info("EMPTY quest : " + std::to_string(index));
    }
    // Stored at once, so that the next launch shows the same quests until the window ends.
    engine::Prefs::SetString(key, DrawText(*kept));
  }
  for (const int index : *kept) {
    indices.push_back(std::to_string(index));
    draw.push_back(pool[index]);
  }
  for (std::size_t i = 0; i < draw.size(); ++i) {
    rows[i]->SetManager(*this);
    draw[i]->SetManager(*this);
  }
}

void QuestsManager::StartNewQuestsCycle(bool forced) {
  // The old quests are cleared while the list still names them, since the new draw empties the
  // list.
  for (const Ref<Quest>& quest : randomDailyQuests) quest->ClearData();
  // What the old window had queued would overwrite the new window's fresh records.
  _questNetworkManager->Drop(Quest::QuestTypes::daily);
  InitializeRandomDailyQuests(forced);
  // The body just sent also serves as the set of saved records, so the new quests start from
  // exactly what the backend was told, without waiting for its answer.
  const Networking::NetworkRequestData sent = SaveAllQuestsData(true);
  InitializeQuests(&sent);
}

void QuestsManager::StartWeeklyQuestsCycle(bool forced) {
  for (const Ref<Quest>& quest : randomWeeklyQuests) quest->ClearData();
  // Drops the weekly entries only; daily progress still in the queue is left to go out.
  _questNetworkManager->Drop(Quest::QuestTypes::weekly);
  InitializeRandomWeeklyQuests(forced);
  const Networking::NetworkRequestData sent = SaveAllWeeklyQuestsData(true);
  InitializeWeeklyQuests(&sent);
}

void QuestsManager::TestCycle() {
  StartNewQuestsCycle(true);
  // Both starts are moved by hand here because the cycle methods leave them alone; otherwise the
  // fresh quests would live only for the rest of the old windows.
  engine::Prefs::SetInt(*firstPlayTime,
                        DailyClock(engine::Time::UnixSeconds(), engine::Time::LocalOffsetSeconds()));
  StartWeeklyQuestsCycle(true);
  engine::Prefs::SetString(*firstWeeklyPlayTime, LocalDateText(static_cast<std::int64_t>(LocalNow())));
}

// Initialisation.

void QuestsManager::InitializeQuests(const Networking::NetworkData* questsData) {
  InitializeList(/*daily=*/true, questsData);
}

void QuestsManager::InitializeWeeklyQuests(const Networking::NetworkData* questsData) {
  InitializeList(/*daily=*/false, questsData);
}

void QuestsManager::InitializeList(bool daily, const Networking::NetworkData* questsData) {
  const std::vector<Ref<Quest>>& draw = daily ? randomDailyQuests : randomWeeklyQuests;
  const Fields<QuestSlot>& rows = daily ? slots : weeklySlots;
  const int level = PlayerManager::Instance->Level();
  for (std::size_t i = 0; i < draw.size(); ++i) {
    Quest& quest = *draw[i];
    // Lets this method run again after a login, a new cycle or a mission set-up without resetting
    // quests that are already counting.
    if (quest.IsInitialized()) continue;
    QuestSlot& row = *rows[i];
    // An inactive quest stays uninitialised and its row hidden, so a later call can still take it
    // up once it has become active.
    if (!quest.IsActive()) {
      row.SetActive(false);
      continue;
    }
    row.SetActive(true);
    // A missing record and an empty one both reach the quest as null. Otherwise the pointer refers
    // to this local value, which lives only until the end of the loop step.
    std::optional<Networking::NetworkData> record;
    if (questsData && questsData->ContainsKey(*quest.QuestID)) {
      record = questsData->Child(*quest.QuestID);
      if (record->IsEmpty()) record.reset();
    }
    quest.Initialize(level, row, record ? &*record : nullptr);
  }
  Rearrange(daily);
  UpdateLobbyHighlighter();
}

std::optional<Networking::NetworkData> QuestsManager::SavedList(const char* key) const {
  if (!accountDetails) return std::nullopt;
  return accountDetails->Child(key);
}

void QuestsManager::IncreaseActiveConditionalQuests() {
  // The count is not lowered at a login. With conditionalQuests at 1, the first report already
  // meets the limit, and so do later ones.
  ++initializedConditionalQuests;
  // Within a login event, the login handler below initialises everything from the new account's records.
  if (!loginHandled || initializedConditionalQuests < conditionalQuests) return;
  const std::optional<Networking::NetworkData> daily = SavedList(kDailyKey);
  const std::optional<Networking::NetworkData> weekly = SavedList(kWeeklyKey);
  // Uses the records of the last login. Quests that already run are skipped by InitializeList, so
  // in effect only the ones that were waiting are set up.
  InitializeQuests(daily ? &*daily : nullptr);
  InitializeWeeklyQuests(weekly ? &*weekly : nullptr);
}

void QuestsManager::OnPlayerLogin(const Networking::IAccountDetailsData& details, bool /*explicitLinking*/) {
  // A login without script data is treated as an account with no records: the user id is empty and
  // the quests start without saved progress.
  const Networking::NetworkData data = details.ScriptData ? *details.ScriptData : Networking::NetworkData();
  const std::string userId = data.GetString("userId").value_or("");
  // The first login has nothing to clear, and a repeated login of the same account keeps its
  // running quests and its queue.
  if (accountDetails && userId != accountUserId) {
    // Another account: its own records replace what the last one had drawn, as after a relaunch.
    _questNetworkManager->Clear();
    for (const Ref<Quest>& quest : randomDailyQuests) quest->ClearData();
    for (const Ref<Quest>& quest : randomWeeklyQuests) quest->ClearData();
  }
  accountUserId = userId;
  accountDetails = data;
  const Networking::NetworkData daily = data.Child(kDailyKey);
  const Networking::NetworkData weekly = data.Child(kWeeklyKey);
  InitializeQuests(&daily);
  InitializeWeeklyQuests(&weekly);
  // A missing value counts as 0, and a stored one is held within 0 and the maximum: 130 becomes
  // 100.
  globalRewardProgress =
      std::clamp(data.GetInt("questGlobalRewardProgress").value_or(0), 0, maxGlobalRewardProgress);
  // Raised last: until here, IncreaseActiveConditionalQuests only counts.
  loginHandled = true;
}

// Progress, completion and claims.

void QuestsManager::QuestProgressIncreased(const Quest& quest) { _questNetworkManager->Add(quest, false); }

// Differs from QuestProgressIncreased only in letting the caller choose the `fresh` mark; both put
// the quest in the queue.
void QuestsManager::SaveQuestData(const Quest& quest, bool fresh) { _questNetworkManager->Add(quest, fresh); }

void QuestsManager::QuestCompleted(Quest& quest) {
  ShowCompletionNotice(quest);
  RearrangeSlots();
  RearrangeWeeklySlots();
  UpdateLobbyHighlighter();
  // Remembered until the lobby or the card selection shows, so several quests completed in one
  // round bring up the popup once.
  newlyCompletedQuest = true;
  // Raised before it is sent, so 41 is saved as 42. At the maximum nothing is counted or sent.
  if (globalRewardProgress < maxGlobalRewardProgress) SaveQuestGlobalRewardProgress(++globalRewardProgress);
  std::string id = *quest.QuestID;
  // Works on a copy, because QuestID in its own spelling is the key of the saved records. The
  // parameter is an unsigned char since std::tolower is undefined for negative values.
  std::ranges::transform(id, id.begin(), [](unsigned char letter) { return std::tolower(letter); });
  AnalyticsTracker::Instance->QuestCompleted(
      id, *quest.QuestType == Quest::QuestTypes::daily ? "daily" : "weekly");
}

void QuestsManager::ShowCompletionNotice(const Quest& quest) {
  notifiIcon->SetPicture(*quest.Icon);
  notifiDescription->SetText("\"" + quest.Description() + "\" " + Translate("Quest"));
  notifiUIEG->Show();
}

void QuestsManager::ClaimQuestReward(Quest& quest) {
  // Marked before it is queued, so that the record sent carries the claim.
  quest.MarkAsClaimed();
  _questNetworkManager->Add(quest, false);
  // The claim leaves in the frame of the payment, so that a kill cannot keep one and lose the other.
  _questNetworkManager->Send();
  const Ref<QuestSlot> row = quest.GetQuestSlot();
  // A quest without a row still gets a flight, just with no start node, so the payment keeps to
  // its animated path.
  const Flight flight{row ? engine::Ref<Node>(&row->GetRewardIconImage()->GetNode()) : nullptr, 0};
  PayTallyReward(*quest.RewardType, quest.RewardAmount,
                 {.source = kQuestSource, .flight = flight, .spread = &QuestPowerupDraw});
  if (row) row->ChangeVisibility(false, false);
  UpdateLobbyHighlighter();
  SFXStorage::Instance->PlayRewardCelebration();
  // Rearranging at once would switch the claimed row's place off before the row has hidden. Both
  // lists are redone, as the quest's type is not looked at here.
  Invoke(kRowHideSeconds, [this] {
    RearrangeSlots();
    RearrangeWeeklySlots();
  });
}

Networking::NetworkRequestData QuestsManager::SaveAllQuestsData(bool fresh) { return SaveAll(true, fresh); }

Networking::NetworkRequestData QuestsManager::SaveAllWeeklyQuestsData(bool fresh) {
  return SaveAll(false, fresh);
}

Networking::NetworkRequestData QuestsManager::SaveAll(bool daily, bool fresh) {
  Networking::NetworkRequestData body;
  // One entry for each drawn quest, under its QuestID, which is the key InitializeList looks up
  // when the body comes back to it as records.
  for (const Ref<Quest>& quest : daily ? randomDailyQuests : randomWeeklyQuests) {
    body.AddObject(*quest->QuestID,
                   QuestNetworkManager::GetNetworkRequestData(quest->CurrentAmount, quest->GetCurRange(),
                                                              quest->IsClaimed(), fresh));
  }
  const auto logged = [daily](const Networking::INetworkResponse& answer) {
    if (answer.HasErrors) {
      return Quorin::Debugger::Error(
          (daily ? "Failed to save all quests. " : "Failed to save all weekly quests. ") +
          answer.ErrorMessage());
    }
    Quorin::Debugger::Success(daily ? "Successfuly saved all quests."
                                    : "Successfuly saved all weekly quests.");
  };
  Networking::NetworkManager& network = *Networking::NetworkManager::Instance;
  daily ? network.SaveAllDailyQuests(body, {this, logged})
        : network.SaveAllWeeklyQuests(body, {this, logged});
  // Returned whatever the backend answers; a failure is only logged, and the quests go on from
  // these values.
  return body;
}

void QuestsManager::SaveQuestGlobalRewardProgress(int curProgress) {
  Networking::NetworkManager::Instance->SaveQuestGlobalRewardProgress(
      curProgress, {this, [](const Networking::INetworkResponse& answer) {
                      if (answer.HasErrors) {
                        return Quorin::Debugger::Error("Failed to save quest global reward progress. " +
                                                       answer.ErrorMessage());
                      }
                      Quorin::Debugger::Success("Successfuly saved quest global reward progress.");
                    }});
}

void QuestsManager::FetchQuests() {
  const auto fill = [](const Fields<Quest>& pool, const std::vector<Networking::NetworkData>& list) {
    // Entries are matched to the pool by position, not by id, and surplus ones on either side are
    // ignored.
    for (std::size_t i = 0; i < list.size() && i < pool.size(); ++i) {
      Quest& quest = *pool[i];
      quest.QuestID = list[i].GetString("id").value_or(*quest.QuestID);
      // Starts as the current reward, which the quest therefore keeps when ParseValue throws for
      // the name in the list.
      SessionRewardTypes reward = *quest.RewardType;
      try {
        ParseValue(list[i].GetString("RewardType").value_or(""), reward);
      } catch (const std::invalid_argument&) {
        Quorin::Debugger::Warm("The quest " + *quest.QuestID +
                               " keeps its reward: the list names an unknown one.");
      }
      quest.RewardType = reward;
      const std::vector<Networking::NetworkData> ranges = list[i].Children("QuestRange");
      // Tiers are matched by position as well, and none are added or removed: five sent tiers
      // change only the first three of a quest that has three. A field that is absent keeps its
      // value.
      for (std::size_t j = 0; j < ranges.size() && j < quest.questRanges->size(); ++j) {
        QuestRange& range = (*quest.questRanges)[j];
        range = {ranges[j].GetInt("UntilLevel").value_or(range.UntilLevel),
                 ranges[j].GetInt("RequiredAmount").value_or(range.RequiredAmount),
                 ranges[j].GetInt("RewardAmount").value_or(range.RewardAmount)};
        engine::Log::Info("Quest " + *quest.QuestID + ": " + ranges[j].JSON());
      }
    }
  };
  // One request serves both pools, as its answer is read for the daily and the weekly list.
  Networking::NetworkManager::Instance->GetQuests(
      "dailyQuest", {this, [this, fill](const Networking::INetworkResponse& answer) {
                       if (answer.HasErrors)
                         return Quorin::Debugger::Error("Failed to fetch quest. " + answer.ErrorMessage());
                       fill(quests, answer.ScriptData->Children("dailyQuest"));
                       fill(weeklyQuests, answer.ScriptData->Children("weeklyQuest"));
                     }});
}

// The popup.

void QuestsManager::OnOutOfGameplay() {
  if (!newlyCompletedQuest) return;
  StackablePopupsManager::Instance->AddPopup(myPopup);
  // Reset after queuing, so the next return to a menu does not bring the popup up again without a
  // new completion.
  newlyCompletedQuest = false;
}

void QuestsManager::OpenPanel(int panel) {
  // Panel 0 is the daily one; any other number selects the weekly one.
  const bool daily = panel == 0;
  daily ? dailyPanel->Show() : dailyPanel->Hide();
  daily ? weeklyPanel->Hide() : weeklyPanel->Show();
  dailyTabOn->SetActive(daily);
  weeklyTabOn->SetActive(!daily);
}

void QuestsManager::OnPopupShow() {
  // The tab of the list that shows is the selected one, also the first time after a launch.
  OpenPanel(weeklyPanel->Visible() ? 1 : 0);
  myScrollRect->SetNormalizedPosition({0, 0});
  weeklyScrollRect->SetNormalizedPosition({0, 0});
  updatingTimer = Run(UpdatingTimer());
  updatingWeeklyTimer = Run(UpdatingWeeklyTimer());
}

void QuestsManager::OnPopupHide() {
  // Empty handles replace the two tickers started on show; the loops themselves have no exit.
  updatingTimer = {};
  updatingWeeklyTimer = {};
}

engine::Sequence QuestsManager::UpdatingTimer() {
  while (true) {
    const std::int32_t left = RemainTimeSeconds();
    // The text is set before the check, so an ended window shows its last value for one tick, and
    // the new window's time appears on the next pass.
    timer->SetText(QuestClockText(left));
    if (left <= 0) CheckTimer();
    co_await Wait(kTick);
  }
}

engine::Sequence QuestsManager::UpdatingWeeklyTimer() {
  while (true) {
    const std::int64_t left = RemainWeeklyTime();
    weeklyTimer->SetText(WeeklyCountdownText(left, Translate(" days.")));
    if (left <= 0) CheckWeeklyTimer();
    co_await Wait(kTick);
  }
}

void QuestsManager::RearrangeSlots() { Rearrange(/*daily=*/true); }

void QuestsManager::RearrangeWeeklySlots() { Rearrange(/*daily=*/false); }

void QuestsManager::Rearrange(bool daily) {
  const std::vector<Ref<Quest>>& draw = daily ? randomDailyQuests : randomWeeklyQuests;
  const Fields<QuestSlot>& rows = daily ? slots : weeklySlots;
  const Fields<Node>& rects = daily ? slotRects : weeklySlotRects;
  std::vector<std::size_t> order;
  // Three passes sort without disturbing the draw order inside a group: finished and unclaimed
  // first, then running, then claimed. A draw of running, claimed, finished, running gives the
  // order 2, 0, 3, 1.
  for (const auto group : {0, 1, 2}) {
    for (std::size_t i = 0; i < draw.size(); ++i) {
      const Quest& quest = *draw[i];
      if (!quest.IsActive() || !quest.IsInitialized()) continue;
      const int belongs = quest.IsClaimed() ? 2 : quest.IsFinished() ? 0 : 1;
      if (belongs == group) order.push_back(i);
    }
  }
  // All places are switched off first, so those left over when fewer quests take part stay hidden.
  for (const Ref<Node>& rect : rects) rect->SetActive(false);
  for (std::size_t place = 0; place < order.size() && place < rects.size(); ++place) {
    rows[order[place]]->PlaceOnRect(*rects[place]);
    // Claimed quests still get a place, but a hidden one. As they come last, this leaves no gap
    // between the visible rows.
    rects[place]->SetActive(!draw[order[place]]->IsClaimed());
  }
  UpdateLobbyHighlighter();
}

void QuestsManager::UpdateLobbyHighlighter() {
  const auto waiting = [](const std::vector<Ref<Quest>>& draw) {
    // Counts rewards ready to be claimed. With none daily and two weekly, the weekly icon and the
    // lobby marker light up and the daily icon stays off.
    return std::ranges::count_if(draw, [](const Ref<Quest>& quest) {
      return quest->IsInitialized() && quest->IsFinished() && !quest->IsClaimed();
    });
  };
  const auto daily = waiting(randomDailyQuests), weekly = waiting(randomWeeklyQuests);
  dailyQuestNotifIcon->SetActive(daily > 0);
  weeklyQuestNotifIcon->SetActive(weekly > 0);
  lobbyHighlighter->SetActive(daily + weekly > 0);
}
