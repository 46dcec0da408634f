/*
 * Fills the profile popup afresh from PlayerManager whenever it is shown, so nothing here has to
 * follow changes while it is closed. The friends count is the exception: it is asked of the
 * backend and arrives later. The tabs work apart from that, with one panel open at a time, and a
 * Facebook link made from here updates the name in place.
 */
#include "player/profile/profile_popup.h"

#include <fmt/core.h>

#include <algorithm>

#include "backend/network_manager.h"
#include "bingo/summary/level_progress_slot.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "player/login/social_link.h"
#include "player/player_manager.h"
#include "player/profile/calendar.h"
#include "shell/analytics/analytics_tracker.h"

using namespace Networking;

namespace {

const engine::Registration<ProfilePopup> kRegistration("ProfilePopup",
                                                       {{"OpenPanel", &ProfilePopup::OpenPanel},
                                                        {"RequestLoginWithFacebook",
                                                         &ProfilePopup::RequestLoginWithFacebook}});
const engine::Registration<ProfilePopup::ProfilePanel> kPanelRegistration("ProfilePanel");

}  // namespace

ProfilePopup::ProfilePanel::ProfilePanel()
    : activeUIElements(this, "activeUIElements"), unactiveUIElements(this, "unactiveUIElements") {}

// Sets both lists on every call, so it can be repeated without harm and needs no memory of the
// former state.
void ProfilePopup::ProfilePanel::SetOpen(bool open) {
  for (const auto& element : activeUIElements) element->ChangeVisibility(open);
  for (const auto& element : unactiveUIElements) element->ChangeVisibility(!open);
}

ProfilePopup::ProfilePopup()
    : myPopup(this, "myPopup"),
      panels(this, "panels"),
      socialLink(this, "socialLink"),
      playerXPBar(this, "playerXPBar"),
      playerNameTXT(this, "playerNameTXT"),
      playerLevelTXT(this, "playerLevelTXT"),
      playerXPTXT(this, "playerXPTXT"),
      playerIDTXT(this, "playerIDTXT"),
      playerMemberSinceTXT(this, "playerMemberSinceTXT"),
      totalBingosTXT(this, "totalBingosTXT"),
      totalCardsTXT(this, "totalCardsTXT"),
      totalHOGObjectsTXT(this, "totalHOGObjectsTXT"),
      activeFriendsTXT(this, "activeFriendsTXT") {}

void ProfilePopup::Awake() {
  Instance = this;
  myPopup->OnShow.Subscribe(this, &ProfilePopup::OnPopupShow);
}

void ProfilePopup::OnPopupShow() {
  const PlayerManager& player = *PlayerManager::Instance;
  playerNameTXT->SetText(player.PlayerName());
  playerLevelTXT->SetNumber(player.Level());
  // Until the backend has told the level's maximum, LevelMaxXP is 0 and the text reads, for
  // example, "40/0".
  playerXPTXT->SetText(fmt::format("{}/{}", player.XP(), player.LevelMaxXP()));
  playerXPBar->SetValue(FilledShare(player.XP(), player.LevelMaxXP()));
  playerIDTXT->SetText(player.UserID());
  playerMemberSinceTXT->SetText(MembershipDate(player.CreationDate()));

  const PlayerTrackedData totals = player.GetTrackedData();
  totalBingosTXT->SetNumber(totals.TotalBingos);
  totalCardsTXT->SetNumber(totals.TotalCards);
  totalHOGObjectsTXT->SetNumber(totals.TotalHOGObjects);
  CountOnlineFriends();
}

void ProfilePopup::CountOnlineFriends() {
  const auto onAnswer = [this](const IGameFriendsResponse& answer) {
    // A failed answer leaves the text as it was, so the count of an earlier showing can remain.
    if (!answer.HasErrors)
      activeFriendsTXT->SetNumber(std::ranges::count_if(answer.Friends, &NetworkPlayer::Online));
  };
  NetworkManager::Instance->GetGameFriends({this, onAnswer});
}

void ProfilePopup::OpenPanel(int panelIndex) {
  // Every panel is set, not just the old and the new one, so the popup need not remember which was
  // open. An index outside the list closes them all. An element listed in several panels ends up
  // as the last of them leaves it.
  for (int i = 0; i < panels.Count(); ++i) panels[i]->SetOpen(i == panelIndex);
}

void ProfilePopup::RequestLoginWithFacebook() {
  // Runs once the link is made. The popup is already open then, so OnPopupShow will not run again
  // to fetch the new name; the other texts keep their values until the next showing.
  const auto onLinked = [this] {
    AnalyticsTracker::Instance->UserLogin("Facebook");
    // Linking gives the player the social account's name.
    playerNameTXT->SetText(PlayerManager::Instance->PlayerName());
  };
  socialLink->Request({this, onLinked});
}
