#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/documents/network_data.h"
#include "engine/graphics/picture.h"
#include "engine/scene/component.h"
#include "engine/system/random.h"
#include "meta/missions/mission_rules.h"

class MissionCollectedItem;
class MissionItemSlot;
class MissionMileStone;
class PointToPointMotion;
namespace Networking {
struct IAccountDetailsData;
}
namespace ui {
class Button;
class Element;
class Image;
class Menu;
class Popup;
class Text;
}  // namespace ui

/// The time-limited mission: items to collect from the cards, counted after each round, and milestones that
/// pay as the total grows, until the mission's end date.
class MissionsManager final : public engine::Component {
 public:
  static inline Ref<MissionsManager> Instance;

  /// Raised once, when a round's items finish the last one.
  engine::Event<> OnMissionComplete;

  // Set-up.
  void ApplyLoadedProgress(std::vector<MissionItem>& loaded);
  void InitializeMissions(const std::vector<MissionItem>& Missions, const std::string& title,
                          const std::string& remaingTime,
                          const std::vector<std::vector<MileStoneRewardData>>& missionMileStonesData);
  bool IsInitialized() const { return initialized; }
  /// The items as set up; the round's loot places the unfinished ones.
  const std::vector<MissionItem>& GetMissionItems() const { return missionItems; }
  int GetTotalCollectedItems() const { return TotalCollectedItems; }
  void UpdateTotalCollectedItems();

  // Items on cards. Available until it ends, even with no mission configured.
  bool IsMissionAvailable() const { return !noMissionAvailable; }
  std::vector<int> GetUniqueRandomItems(int count, std::vector<int>& remainingItems) const;

  // After a round.
  void IncreaseMissionProgress();
  /// Counts a round's collected items, as the summary does, and saves the progress; also for a round that
  /// ended before its summary and is paid at the next launch.
  void AddCollectedItems(const std::vector<int>& collected);
  void InitiateMissionProgress();
  bool b_CollectedAnyItemsInSession() const;
  bool b_MissionCompleted() const;
  void MissionItemAnimComplete();
  bool CheckAnyClaimableReward() const;

  // Milestones.
  void PayMileStoneReward(const MileStoneRewardData& reward, Node& from);
  void OnMileStoneClaimed(const MissionMileStone& mileStone);
  void OnMileStoneRewardClaim();

  void SaveProgressToGameSparks();
  void AddAutoDaubs(int amount);
  void DisableMission(bool disableMissionBTN);
  /// In Unix seconds: a day before the end while the mission runs and that moment is still to come, else now.
  double GetTimeOneDayBeforeMissionEnds() const;
  void RemainingTimeWarning();
  void NewMissionReceived(const engine::Picture& missionBadge);

  // The popup.
  void OnMenuShow();
  void OnMenuHideComplete();
  void OnLobbyShow();
  void HidePUP();
  void UpdateCollectedItemsVisuals();
  /// Starts the flight of the round's items into their rows; the popup's layout calls it.
  void CheckMissionsState();
  void UpdateMissionVisuals();
  void AnimateCollectedItem(int itemIndex, int value, const engine::Picture& itemIcon, Ref<Node> startPoint,
                            engine::Vec2 endPoint);

 private:
  void ShowTexts();
  void Awake() override;
  void Start() override;
  void OnPlayerLogin(const Networking::IAccountDetailsData& details, bool explicitLinking);
  /// Gives each item a built-in icon: the one of its name, else one by its place.
  void AssignIcons(std::vector<MissionItem>& list) const;
  int ActiveRows() const;
  int ActiveMileStones() const;
  Sequence RemainingTimeCountdown();
  Sequence CollectedItemsAnimation(std::vector<std::pair<int, int>> counts);
  Sequence C_MissionDone();
  double Now() const;
  void QueueAfterOthers();
  bool AllMileStonesClaimed() const;

  Field<ui::Popup> MissionsPUP{this, "MissionsPUP"};
  Field<ui::Menu> roundSummaryMenu{this, "roundSummaryMenu"};
  Field<ui::Menu> lobbyMenu{this, "lobbyMenu"};
  Field<ui::Element> MissionsDoneUIE{this, "MissionsDoneUIE"};
  Field<ui::Element> CollectedMissionItemsUIEG{this, "CollectedMissionItemsUIEG"};
  Field<ui::Button> lobbyMissionsBTN{this, "lobbyMissionsBTN"};
  Field<ui::Text> missionIsCompletedTXT{this, "missionIsCompletedTXT"};
  Field<ui::Text> missionTitleTXT{this, "missionTitleTXT"};
  Field<ui::Text> totalCollectedItemsTXT{this, "totalCollectedItemsTXT"};
  Field<ui::Text> remainingTimeTXT{this, "remainingTimeTXT"};
  Fields<MissionItemSlot> missionSlots{this, "missionSlots"};
  Fields<MissionMileStone> missionMileStones{this, "missionMileStones"};
  Fields<MissionCollectedItem> collectedItems{this, "collectedItems"};
  Fields<PointToPointMotion> animCollectedItemsPool{this, "animCollectedItemsPool"};
  Field<ui::Element> remainingWarningTimeUIE{this, "remainingWarningTimeUIE"};
  Field<ui::Text> remainingWarningTimeTXT{this, "remainingWarningTimeTXT"};
  Field<ui::Element> newMissionUIE{this, "newMissionUIE"};
  Field<ui::Text> newMissionBodyTXT{this, "newMissionBodyTXT"};
  Field<ui::Text> newMissionTitleTXT{this, "newMissionTitleTXT"};
  Field<ui::Image> newMissionBadge{this, "newMissionBadge"};
  Field<ui::Button> CloseBTN{this, "CloseBTN"};
  /// The built-in item pictures, and the item names that each stands for.
  Setting<std::vector<engine::Picture>> itemIcons{this, "itemIcons"};
  Setting<std::vector<std::string>> itemIconNames{this, "itemIconNames"};
  Setting<engine::Picture> missionBadge{this, "missionBadge"};

  std::vector<MissionItem> items;
  std::vector<MissionItem> missionItems;
  std::string missionName, missionID, missionDescription, missionEndDate;
  /// The title that the popup shows, untranslated, so that it follows the player's language.
  std::string shownTitle;
  /// Unix seconds; none while no mission is configured.
  std::optional<std::int64_t> _missionEndDate;
  std::vector<std::vector<MileStoneRewardData>> GSMissionMileStones;
  std::string loadedMissionID;
  bool loadedAllRewardsClaimed = false;
  std::vector<int> loadedCollectedItemsCount, loadedCollectedMileStones;
  std::string lastUserId;
  bool allRewardsClaimed = false;
  bool initialized = false;
  bool noMissionAvailable = false;
  int TotalCollectedItems = 0;
  bool isWarned = false;
  bool receivedNewMission = false;
  bool newMissionAnnounced = false;
  bool showNewMissionUIE = false, showRemainingTimeWarningUIE = false;
  std::string newMissionTitle, newMissionDescription;
  bool returnedFromRoundSummary = false;
  /// The popup is to be queued once the others have been shown.
  bool popupWaits = false;
  int missionItemAnimCounter = 0, uniqueCollectedItems = 0;
  /// The items of a round paid at this login before the mission was set up.
  std::vector<int> waitingItems;
  /// The draws' own stream, which leaves the game's alone.
  mutable engine::Random random{0};
  SequenceHandle updatingTimer, collectedAnimation, missionDone;
};
