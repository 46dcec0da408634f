#pragma once

#include "engine/scene/component.h"

namespace Networking {
struct ILeaderboardResponse;
}
namespace ui {
class Element;
class ScrollView;
class Text;
}  // namespace ui
class LeaderboardSlot;

/// The leaderboard's second tab: today's board among the player's friends on the social network.
class FacebookLeaderBoard final : public engine::Component {
 public:
  static inline Ref<FacebookLeaderBoard> Instance;

  void InitializeSocialLeaderboard();
  void RequestLoginWithFacebook();
  void FacebookGameRequest();
  /// Logs the game's friends, for developers.
  void TestGSFriends();
  void LeaderboardClosed();

 private:
  // Published on waking, so that the tab can never be tapped before there is a board to answer it.
  void Awake() override { Instance = this; }
  void Start() override;
  void OnRows(const Networking::ILeaderboardResponse& response);

  Fields<LeaderboardSlot> leaderBoardSlots{this, "friendSlot"};
  Field<ui::ScrollView> playerSlotsScrollRect{this, "friendSlotsScrollRect"};
  Field<Node> fbLoading{this, "fbLoading"};
  Field<ui::Text> errorMSG{this, "errorMSG"};
  Field<Node> friendsAuthentication_BTN{this, "friendsAuthentication_BTN"};
  Field<Node> connectFB_BTN{this, "connectFB_BTN"};
  Field<Node> inviteFriendsBTN_Big{this, "inviteFriendsBTN_Big"};
  Field<Node> inviteFriendsBTN_Small{this, "inviteFriendsBTN_Small"};
};
