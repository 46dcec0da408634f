/*
 * Shows the friends' board, after checking that the player is logged in to Facebook and has
 * granted access to the friend list. Each check that fails shows its own button and message
 * instead of the rows. Once both pass, the rows are fetched for the daily board's short code, and
 * `OnRows` lays them out with the routine that the daily board uses. A successful login from here
 * runs the checks again.
 */
#include "meta/leaderboard/facebook_leaderboard.h"

#include <algorithm>

#include "backend/network_manager.h"
#include "engine/loading/registration.h"
#include "engine/system/log.h"
#include "engine/system/services.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "meta/leaderboard/daily_leaderboard.h"
#include "meta/leaderboard/leaderboard_slot.h"
#include "platform/social/social_network.h"
#include "player/player_manager.h"
#include "shell/dialogs/dialogue_popups.h"
#include "shell/localization/localization_manager.h"

namespace {

platform::SocialNetwork& Social() { return engine::Services::Get<platform::SocialNetwork>(); }

}  // namespace

void FacebookLeaderBoard::Start() { errorMSG->SetText(""); }

void FacebookLeaderBoard::InitializeSocialLeaderboard() {
  platform::SocialNetwork& social = Social();
  // The login state is looked at only once the network is initialized; both cases lead to the same
  // connect button.
  if (!social.IsInitialized() || !social.IsLoggedIn()) {
    errorMSG->SetText(Translate("Please Connect To FACEBOOK First !"));
    connectFB_BTN->SetActive(true);
    return;
  }
  connectFB_BTN->SetActive(false);
  // Held in a local so that the iterator from `find` and the `end()` it is compared with belong to
  // the same container.
  const auto permissions = social.CurrentAccessToken().permissions;
  if (std::ranges::find(permissions, "user_friends") != permissions.end()) {
    friendsAuthentication_BTN->SetActive(false);
    Networking::NetworkManager::Instance->GetSocialLeaderboardData(
        DailyLeaderboard::Instance->GetLeaderboardShortCode(), {this, &FacebookLeaderBoard::OnRows});
  } else {
    friendsAuthentication_BTN->SetActive(true);
    errorMSG->SetText(Translate("Please allow the game to access your FACEBOOK friend list !"));
  }
}

void FacebookLeaderBoard::OnRows(const Networking::ILeaderboardResponse& response) {
  // An answer with errors changes only the message; the slots and the invite buttons stay as they
  // were.
  if (response.HasErrors) {
    errorMSG->SetText(Translate("No one played yet, play a round to join..."));
    return;
  }
  errorMSG->SetText("");
  const PlayerManager& player = *PlayerManager::Instance;
  std::vector<LeaderBoardPlayerData> rows;
  LeaderBoardPlayerData own;
  for (const Networking::NetworkLeaderboard& row : response.Leaderboards) {
    LeaderBoardPlayerData data{.playerName = row.UserName,
                               .avatar = row.Avatar,
                               .frame = row.FrameIndex,
                               .customAvatarURL = row.CustomAvatarURL,
                               .points = row.Points,
                               .rounds = row.Rounds,
                               .placement = row.Rank};
    // The player's own row takes avatar and frame from the device, so a recent change shows before
    // the backend's row has it. The picture URL stays the one in the row.
    if (row.UserId == player.UserID()) {
      data.avatar = player.GetCurSelectedAvatarIndex();
      data.frame = player.GetCurSelectedFrameIndex();
      // Copied before `data` is moved into `rows`, since the move may leave its strings empty. The
      // player is therefore both in `rows` and in `own`.
      own = data;
    }
    rows.push_back(std::move(data));
  }
  DailyLeaderboard::InitializeLeaderboard(leaderBoardSlots, rows, own, *playerSlotsScrollRect);

  // A placement of -1 stands for no row of the player's own.
  const bool hasOwnRow = own.placement != -1;
  // Three rows show the small invite button, whoever is in them. A single row that is the
  // player's, at rank 1, shows the big one. With at most one row and no own placement, both are
  // hidden and the player is asked to play a round.
  if (rows.size() > 1) {
    errorMSG->SetText("");
    inviteFriendsBTN_Big->SetActive(false);
    inviteFriendsBTN_Small->SetActive(true);
  } else if (!hasOwnRow) {
    inviteFriendsBTN_Big->SetActive(false);
    inviteFriendsBTN_Small->SetActive(false);
    errorMSG->SetText(Translate("Play a round to join your friends !"));
  } else {
    inviteFriendsBTN_Big->SetActive(true);
    inviteFriendsBTN_Small->SetActive(false);
    errorMSG->SetText("");
  }
}

void FacebookLeaderBoard::RequestLoginWithFacebook() {
  // Both callbacks have to switch this off again, as nothing else here does.
  fbLoading->SetActive(true);
  const auto onFailure = [this](const std::string& code) {
    fbLoading->SetActive(false);
    DialoguePopups::Instance->OpenOKPopup(
        "Error", Phrase("Failed to login with Facebook, please try again later [{0}]", code));
  };
  const auto onSuccess = [this](const Networking::IAccountDetailsData& /*details*/) {
    fbLoading->SetActive(false);
    // Starts from the first check again, because a login does not by itself mean that the friend
    // list was granted; the friends button may be what shows next.
    InitializeSocialLeaderboard();
  };
  PlayerManager::Instance->Authenticate(Networking::AuthenticationType::Facebook, /*explicitLinking=*/true,
                                        /*forceSwitch=*/false, /*retryIfFailed=*/true, {this, onFailure},
                                        {this, onSuccess});
}

void FacebookLeaderBoard::FacebookGameRequest() { Social().AppRequest("Come play Plumvale!", {}); }

// Only writes the friends to the log, one entry each; the board and its buttons are not touched.
void FacebookLeaderBoard::TestGSFriends() {
  Networking::NetworkManager::Instance->GetGameFriends(
      {this, [](const Networking::IGameFriendsResponse& friends) {
         for (const auto& each : friends.Friends) {
           engine::Log::Error("\nName: " + each.DisplayName + " -Online: " +
                              (each.Online ? "True" : "False") + " -Level: " + std::to_string(each.Level));
         }
       }});
}

// Called when the leaderboard popup hides, even if this panel was never opened, so the slots may
// not have been filled yet.
void FacebookLeaderBoard::LeaderboardClosed() {
  for (const Ref<LeaderboardSlot>& slot : leaderBoardSlots) slot->LeaderboardClosed();
}

namespace {
const engine::Registration<FacebookLeaderBoard> kRegistration(
    "FacebookLeaderBoard", {{"RequestLoginWithFacebook", &FacebookLeaderBoard::RequestLoginWithFacebook},
                            {"FacebookGameRequest", &FacebookLeaderBoard::FacebookGameRequest},
                            {"TestGSFriends", &FacebookLeaderBoard::TestGSFriends}});
}  // namespace
