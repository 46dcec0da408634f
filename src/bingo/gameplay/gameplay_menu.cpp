/*
 * Looks after the gameplay screen while its menu is open. Showing the menu sets the room's
 * backdrop and, outside the tutorial, records that the caller-speed hint is due. The quit popup is
 * closed when the menu hides or the session completes, so it does not outlast the round it asks
 * about. QuitRound ends the session and goes to the lobby.
 */
#include "bingo/gameplay/gameplay_menu.h"

#include "bingo/rooms/game_manager.h"
#include "bingo/round/bingo_manager.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/prefs.h"
#include "engine/ui/image.h"

namespace {

const engine::Registration<GameplayMenu> kRegistration("GameplayMenu",
                                                       {{"QuitRound", &GameplayMenu::QuitRound}});

constexpr const char* kCallerSpeedHintKey = "changedCallerSpeed_PUP_Showed";
constexpr int kHintDue = 1;

}  // namespace

void GameplayMenu::Awake() {
  gameplayMenu->OnShow.Subscribe(this, &GameplayMenu::OnShow);
  gameplayMenu->OnHide.Subscribe(this, &GameplayMenu::CloseQuitPopup);
}

void GameplayMenu::Start() {
  Round::Any().SessionCompleted.Subscribe(this, [this](int, int, int) { CloseQuitPopup(); });
}

void GameplayMenu::OnShow() {
  if (!Round::Current().IsTutorial()) checkCallerSpeedPref();
  const engine::Picture& backdrop = GameManager::Instance->GetCurrentRoom().HOGRoomImage;
  gameplayBG->SetPicture(backdrop);
  // A room without this picture gets no backdrop at all, instead of an empty image.
  gameplayBG->SetActive(bool(backdrop));
}

void GameplayMenu::checkCallerSpeedPref() {
  // Writes only when the stored value is below 1, so that a higher one is not set back.
  if (engine::Prefs::GetInt(kCallerSpeedHintKey) < kHintDue)
    engine::Prefs::SetInt(kCallerSpeedHintKey, kHintDue);
}

void GameplayMenu::CloseQuitPopup() { ui::MenuManager::Instance->ClosePopup(*quitPopup); }

void GameplayMenu::QuitRound() {
  // The session is quit while it is still the current round, before the lobby opens.
  Round::Current().QuitSession();
  ui::MenuManager::Instance->OpenMenu("Lobby_MENU");
}
