/*
 * Fills a board row or a reward row from plain data. SetSlot can run again and again on the same
 * row, so it sets each widget anew and depends on nothing the last player left behind. Another
 * player's picture comes later through a callback, and `download` ties that fetch to the row:
 * refilling, disabling or closing the row clears the handle.
 */
#include "meta/leaderboard/leaderboard_slot.h"

#include "engine/loading/registration.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/cosmetics/photo_download.h"
#include "player/player_manager.h"
#include "shell/foundations/z_helper.h"
#include "shell/localization/localization_manager.h"

namespace {

bool HasOwnPicture(const std::string& url) { return !url.empty() && url != "-"; }

}  // namespace

void LeaderboardSlot::SetSlot(const LeaderBoardPlayerData& playerData, bool isLocalPlayer) {
  const PlayerManager& player = *PlayerManager::Instance;
  // The row may have shown somebody else a moment ago: never let their picture linger or arrive late.
  download = {};
  // The built-in avatar goes in first, so the row has a picture while a fetch runs, and keeps it
  // when none is started.
  playerIconIMG->SetPicture(player.GetAvatar(playerData.avatar));
  if (HasOwnPicture(playerData.customAvatarURL)) {
    if (isLocalPlayer) {
      // The player's own picture is taken from PlayerManager, so the local row needs no download.
      playerIconIMG->SetPicture(player.GetCurSelectedAvatar());
    } else if (IsActive() && IsWebPicture(playerData.customAvatarURL)) {
      download =
          Run(DownloadPhoto(playerData.customAvatarURL, {}, {this, [this](const engine::Picture& picture) {
                                                               lastDownloadedAvatar = picture;
                                                               playerIconIMG->SetPicture(picture);
                                                             }}));
    }
  }

  // Built on the first fill and kept, so later changes to Mask or Sources do not reach it.
  if (!filter) filter.emplace(*Mask, *Sources);
  const std::string name = ShortName(playerData.playerName);
  // The filter judges the shortened name, the one that is shown. The stars count bytes, so "John
  // S." becomes seven, and a letter outside ASCII adds more than one.
  playerNameTXT->SetText(filter->Contains(name) ? std::string(name.size(), '*') : name);
  playerFrameIMG->SetPicture(player.GetFrame(playerData.frame));

  pointsTXT->SetText(playerData.points + " " + Translate("Points"));
  roundsTXT->SetText(playerData.rounds + " " + Translate("Rounds"));
  placementTXT->SetText(ZHelper::NumberToPosition(playerData.placement));
  placement = playerData.placement;

  backgroundIMG->SetPicture(isLocalPlayer ? *currentPlayerBackground : *defaultBackground);
  const engine::Picture* crowns[] = {&*firstPlaceCrown, &*secondPlaceCrown, &*thirdlaceCrown};
  const engine::Color* presets[] = {&*firstPlaceColorPreset, &*secondPlaceColorPreset,
                                    &*thirdlaceColorPreset};
  const bool podium = placement >= 1 && placement <= 3;
  // Place 1 uses index 0, so the podium check must come before either array is read. Off the
  // podium the crown keeps its old picture but is hidden below.
  if (podium) crownIMG->SetPicture(*crowns[placement - 1]);
  placementTXT->SetColor(podium ? *presets[placement - 1] : *defaultColorPreset);
  crownIMG->SetActive(podium);
}

void LeaderboardSlot::LeaderboardClosed() {
  download = {};
  lastDownloadedAvatar = {};
}

void LeaderBoardRewardsRow::SetRow(const LeaderBoardRewardsRowData& rowData) {
  reward_1TXT->SetText(rowData.reward_1);
  reward_2TXT->SetText(rowData.reward_2);
  rangeTXT->SetText(rowData.range);
}

namespace {
const engine::Registration<LeaderboardSlot> kSlot("LeaderboardSlot");
const engine::Registration<LeaderBoardRewardsRow> kRewardsRow("LeaderBoardRewardsRow");
}  // namespace
