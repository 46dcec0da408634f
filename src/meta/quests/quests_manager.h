#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/documents/network_data.h"
#include "engine/scene/component.h"
#include "engine/system/random.h"
#include "meta/quests/quest.h"

class QuestNetworkManager;
class QuestSlot;
namespace Networking {
struct IAccountDetailsData;
}
namespace ui {
class Element;
class Image;
class Menu;
class Popup;
class ScrollView;
class Text;
}  // namespace ui

/// Runs the daily and the weekly quest lists: each a window of time in which seven quests drawn from a pool
/// are shown, counted and claimed, and saved to the backend.
class QuestsManager final : public engine::Component {
 public:
  static inline Ref<QuestsManager> Instance;

  QuestsManager();
  ~QuestsManager() override;

  // The windows. The daily clock is the device's, so only differences between its readings matter.
  std::int32_t RemainTimeSeconds();
  void CheckTimer();
  /// Seconds left of the weekly window.
  std::int64_t RemainWeeklyTime();
  void CheckWeeklyTimer();
  void OnDailyTimeUpdated();

  // Draws and windows.
  void InitializeRandomDailyQuests(bool forced);
  void InitializeRandomWeeklyQuests(bool forced);
  void StartNewQuestsCycle(bool forced);
  void StartWeeklyQuestsCycle(bool forced);
  /// Starts both windows anew at once.
  void TestCycle();

  // Initialisation from the saved records.
  void InitializeQuests(const Networking::NetworkData* questsData);
  void InitializeWeeklyQuests(const Networking::NetworkData* questsData);
  /// A conditional quest's source (the mission) has been set up.
  void IncreaseActiveConditionalQuests();

  // Progress, completion and claims.
  void QuestProgressIncreased(const Quest& quest);
  void SaveQuestData(const Quest& quest, bool fresh);
  void QuestCompleted(Quest& quest);
  void ClaimQuestReward(Quest& quest);
  Networking::NetworkRequestData SaveAllQuestsData(bool fresh);
  Networking::NetworkRequestData SaveAllWeeklyQuestsData(bool fresh);
  void SaveQuestGlobalRewardProgress(int curProgress);
  /// Takes the pools' tiers and rewards from the backend's quest list; the game itself does not ask.
  void FetchQuests();

  // The popup and the markers.
  void OpenPanel(int panel);
  void RearrangeSlots();
  void RearrangeWeeklySlots();
  void UpdateLobbyHighlighter();

  const std::vector<Ref<Quest>>& DailyQuests() const { return randomDailyQuests; }
  const std::vector<Ref<Quest>>& WeeklyQuests() const { return randomWeeklyQuests; }
  int GlobalRewardProgress() const { return globalRewardProgress; }

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnPlayerLogin(const Networking::IAccountDetailsData& details, bool explicitLinking);
  void OnOutOfGameplay();
  void OnPopupShow();
  void OnPopupHide();
  Sequence UpdatingTimer();
  Sequence UpdatingWeeklyTimer();
  /// Draws or restores a list, and binds each drawn quest to its row.
  void InitializeRandom(bool daily, bool forced);
  void InitializeList(bool daily, const Networking::NetworkData* questsData);
  void Rearrange(bool daily);
  Networking::NetworkRequestData SaveAll(bool daily, bool fresh);
  void ShowCompletionNotice(const Quest& quest);
  /// The saved records of one list at the last login.
  std::optional<Networking::NetworkData> SavedList(const char* key) const;
  double LocalNow() const;

  Setting<std::string> firstPlayTime{this, "firstPlayTime", "QUESTTIME"};
  Setting<std::string> firstWeeklyPlayTime{this, "firstWeeklyPlayTime", "WEEKLYQUESTTIME"};
  Setting<std::string> savedDailyRandomQuests{this, "savedDailyRandomQuests", "SAVED_DAILY_RANDOM_QUESTS"};
  Setting<std::string> savedWeeklyRandomQuests{this, "savedWeeklyRandomQuests", "SAVED_WEEKLY_RANDOM_QUESTS"};
  Setting<int> drawSize{this, "drawSize", 7};

  Field<ui::Menu> cardSelectionMenu{this, "cardSelectionMenu"};
  Field<ui::Menu> lobbyMenu{this, "lobbyMenu"};
  Fields<Quest> quests{this, "quests"};
  Fields<Quest> weeklyQuests{this, "weeklyQuests"};
  Fields<QuestSlot> slots{this, "slots"};
  Fields<QuestSlot> weeklySlots{this, "weeklySlots"};
  /// The places of the rows in each list, top first.
  Fields<Node> slotRects{this, "slotRects"};
  Fields<Node> weeklySlotRects{this, "weeklySlotRects"};

  Field<ui::Popup> myPopup{this, "myPopup"};
  Field<ui::Element> dailyPanel{this, "dailyPanel"};
  Field<ui::Element> weeklyPanel{this, "weeklyPanel"};
  Field<Node> dailyTabOn{this, "dailyTabOn"};
  Field<Node> weeklyTabOn{this, "weeklyTabOn"};
  Field<ui::Text> timer{this, "timer"};
  Field<ui::Text> weeklyTimer{this, "weeklyTimer"};
  Field<ui::ScrollView> myScrollRect{this, "myScrollRect"};
  Field<ui::ScrollView> weeklyScrollRect{this, "weeklyScrollRect"};
  Field<Node> lobbyHighlighter{this, "lobbyHighlighter"};
  Field<Node> dailyQuestNotifIcon{this, "dailyQuestNotifIcon"};
  Field<Node> weeklyQuestNotifIcon{this, "weeklyQuestNotifIcon"};
  Field<ui::Element> notifiUIEG{this, "notifiUIEG"};
  Field<ui::Image> notifiIcon{this, "notifiIcon"};
  Field<ui::Text> notifiDescription{this, "notifiDescription"};

  std::vector<Ref<Quest>> randomDailyQuests, randomWeeklyQuests;
  std::vector<std::string> randomDailyQuestIndecies, randomWeeklyQuestIndecies;
  bool newlyCompletedQuest = false;
  std::unique_ptr<QuestNetworkManager> _questNetworkManager;
  int conditionalQuests = 1;
  int initializedConditionalQuests = 0;
  /// The account's "data" at the last login, and whose it was.
  std::optional<Networking::NetworkData> accountDetails;
  std::string accountUserId;
  /// False from the start of a login event until this manager's own handler has run for it.
  bool loginHandled = false;
  int globalRewardProgress = 0;
  int maxGlobalRewardProgress = 100;
  /// The draws' own stream, taken from the game's when the manager wakes, so that they leave the game's
  /// alone.
  engine::Random random{0};
  SequenceHandle updatingTimer, updatingWeeklyTimer;
};
