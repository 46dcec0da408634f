/*
 * Switches the album medal between locked and unlocked by player level and shows a one-time hint
 * on it. Refresh starts the hint while its preference is 0, and DismissHint sets that to 1, so
 * later refreshes leave it out. The hint goes away through a click on the button or through
 * OpenAlbum.
 */
#include "bingo/lobby/album_button.h"

#include "bingo/tutorial/highlighter_manager.h"
#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/system/prefs.h"
#include "engine/ui/button.h"
#include "meta/collectibles/collectibles_menu.h"
#include "meta/daily/daily_rewards.h"
#include "player/player_manager.h"
#include "player/player_prefs_keys.h"

namespace {

const engine::Registration<AlbumButton> kRegistration("AlbumButton",
                                                      {{"OpenAlbum", &AlbumButton::OpenAlbum}});

constexpr int kAlbumLevel = 4;

}  // namespace

void AlbumButton::Refresh() {
  const bool unlocked = PlayerManager::Instance->Level() >= kAlbumLevel;
  UnlockedCollectibles->SetActive(unlocked);
  LockedCollectibles->SetActive(!unlocked);
  LobbyFreePackAvaliableGO->SetActive(DailyRewards::Instance->CanCollectDailyFreePack());
  if (unlocked && engine::Prefs::GetInt(PlayerPrefsKeys::FirstTimeOpeningCollectibles) == 0) ShowHint();
}

void AlbumButton::ShowHint() {
  // With another item highlighted the hint is put off, not lost: the preference stays 0 and a
  // later Refresh tries again.
  if (!CollectiblesBTN->IsActive() || !HighlighterManager::Instance->IsHighlighterListEmpty()) return;
  HighlighterManager::Instance->HighlightItem(CollectiblesBTN->GetNode());
  CollectiblesHintUIEG->Show();
  CollectiblesBTN->onClick.Subscribe(this, &AlbumButton::DismissHint);
}

void AlbumButton::DismissHint() {
  engine::Prefs::SetInt(PlayerPrefsKeys::FirstTimeOpeningCollectibles, 1);
  HighlighterManager::Instance->UnHighlightItem(CollectiblesBTN->GetNode(), /*immediate=*/false);
  CollectiblesHintUIEG->Hide();
  // The subscription lasts only as long as the hint, so ordinary clicks do not dismiss it again.
  CollectiblesBTN->onClick.Unsubscribe(this);
}

void AlbumButton::OpenAlbum() {
  // The click handler may have dismissed the hint already, hence the check.
  if (CollectiblesHintUIEG->Visible()) DismissHint();
  CollectiblesMenu::Instance->OpenCollectiblesWindow();
}
