#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "meta/leaderboard/leaderboard_rules.h"

namespace Networking {
struct IAccountDetailsData;
struct INetworkResponse;
}  // namespace Networking
namespace ui {
class Element;
class Group;
class Menu;
class Popup;
class ScrollView;
class Text;
}  // namespace ui
class LeaderboardSlot;
class LeaderBoardRewardsRow;

/// Scores every round on a board that starts afresh each UTC day, shows the board after every round summary,
/// and reports the prizes of the days that have ended, which the backend sends to the inbox.
class DailyLeaderboard final : public engine::Component {
 public:
  static inline Ref<DailyLeaderboard> Instance;

  void RecordSessionScore(int daubsMade, int bingosMade, int cardsCount);
  /// Submits a score with the player's current looks; a failure is only logged.
  void AddScore(int score);
  void FetchLeaderboardData();
  /// 0 is today's board; any other is the friends' board.
  void OpenPanel(int panel);
  const std::string& GetLeaderboardShortCode() const { return leaderboardShortCode; }

  /// Fills slots with rows, and the player's slot with the own row; shared with the friends' board.
  static BoardLayout InitializeLeaderboard(const std::vector<Ref<LeaderboardSlot>>& slots,
                                           const std::vector<LeaderBoardPlayerData>& players,
                                           const LeaderBoardPlayerData& own, ui::ScrollView& scroll);

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  void OnPlayerLogin(const Networking::IAccountDetailsData& details, bool explicitLinking);
  void OnBoard(const Networking::INetworkResponse& response);
  void ClaimPrizes();
  void OnPrizes(const Networking::INetworkResponse& response);
  Sequence UpdatingPopupTimer();

  Field<ui::Popup> myPopup{this, "leaderboardPUP"};
  Field<ui::Menu> roundSummaryMENU{this, "RoundSummary_MENU"};
  Field<ui::Group> globalPanel{this, "globalPanel"};
  Field<ui::Group> friendsPanel{this, "friendsPanel"};
  Field<Node> globalTabSelected{this, "globalTabOn"};
  Field<Node> friendsTabSelected{this, "friendsTabOn"};
  Field<ui::Text> prefetchTXT{this, "prefetchTXT"};
  Field<ui::Text> remainingTimeTXT{this, "remainingTimeTXT"};
  Field<ui::ScrollView> playerSlotsScrollRect{this, "playerSlotsScrollRect"};
  Field<ui::Text> playerRankTXT{this, "playerRankTXT"};
  Field<ui::Text> ownPointsTXT{this, "ownPointsTXT"};
  Field<ui::Text> ownRoundsTXT{this, "ownRoundsTXT"};
  Field<ui::Text> reward_1TXT{this, "reward_1TXT"};
  Field<ui::Text> reward_2TXT{this, "reward_2TXT"};
  Fields<LeaderboardSlot> leaderBoardSlots{this, "globalSlot"};
  Fields<LeaderBoardRewardsRow> leaderBoardRewardsRows{this, "rewardsRow"};
  Field<ui::Popup> prizePUP{this, "leaderboardPrizePUP"};
  Field<ui::Text> prizePlaceTXT{this, "prizePlaceTXT"};
  Field<ui::Text> prizeCoinsTXT{this, "prizeCoinsTXT"};
  Field<ui::Text> prizeFlowersTXT{this, "prizeFlowersTXT"};

  /// Wall-clock seconds at which today's board ends.
  double leaderboardEndDate = 0;
  LeaderboardScoring scoring;
  bool returnedFromSummary = false;
  int previousPoints = 0;
  std::string leaderboardShortCode;
  SequenceHandle countdown;
};
