/*
 * Dresses the menus once a player logs in and keeps them in step afterwards. The login sets the
 * default backdrop, remembers the music clip that is playing, and only then subscribes to the menu
 * events. From there FollowMenu shows or hides the shared elements with each opened menu, and
 * RestoreMusic runs whenever the lobby shows.
 */
#include "bingo/lobby/theme_manager.h"

#include <algorithm>
#include "backend/online_game_settings.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/ui/image.h"
#include "player/player_manager.h"
#include "shell/audio/music_controller.h"

namespace {

const engine::Registration<ThemeManager> kRegistration("ThemeManager");

}  // namespace

void ThemeManager::Start() {
  PlayerManager::Instance->OnPlayerLogin.Subscribe(this,
                                                   [this](const auto& /*details*/, bool explicitLinking) {
                                                     // A login with explicitLinking set changes nothing
                                                     // here, so the remembered clip stays the one from
                                                     // the last plain login.
                                                     if (!explicitLinking) OnPlayerLogin();
                                                   });
}

void ThemeManager::OnPlayerLogin() {
  const Networking::NetworkData theme = OnlineGameSettings::Document().Child("theme");
  useTheme = theme.GetBoolean("useTheme").value_or(useTheme);
  useThemeMusic = theme.GetBoolean("useThemeMusic").value_or(useThemeMusic);
  ApplyDefaultTheme();
  currMusic = MusicController::Instance->GetCurrentMusicClip();
  LobbyMenu->OnShow.Subscribe(this, &ThemeManager::RestoreMusic);
}

void ThemeManager::ApplyDefaultTheme() {
  backdrop->SetPicture(LobbyDefaultIMG);
  GameplayBG->SetActive(true);
  for (const auto& element : sharedElements) element->ShowImmediate();
  ui::MenuManager::Instance->OnMenuOpened.Subscribe(this, &ThemeManager::FollowMenu);
}

void ThemeManager::FollowMenu(const ui::Menu& opened) {
  const bool shares = std::ranges::any_of(SharingMenus, [&](const auto& menu) { return menu == &opened; });
  for (const auto& element : sharedElements) element->ChangeVisibility(shares);
}

void ThemeManager::RestoreMusic() {
  MusicController& music = *MusicController::Instance;
  // The comparison keeps a clip that is already playing from being started again.
  if (music.GetCurrentMusicClip() != currMusic) music.PlayTrack(currMusic, true, true);
}
