/*
 * Compares the stored day with today each time the lobby shows, and on a new day clears the marks
 * of the two popups and sets `popupReady`.
 */
#include "player/account/calculate_day_login_count.h"

#include "bingo/tutorial/tutorial_manager.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu.h"
#include "engine/system/prefs.h"
#include "engine/system/time.h"
#include "engine/system/time_units.h"
#include "player/player_prefs_keys.h"

using engine::Prefs;

namespace {

const engine::Registration<CalculateDayLoginCount> kRegistration("CalculateDayLoginCount");

}  // namespace

CalculateDayLoginCount::CalculateDayLoginCount() : lobby(this, "lobby") {}

void CalculateDayLoginCount::Start() {
  // The flag is static and outlives the component, so a value from an earlier scene has to be
  // cleared.
  popupReady = false;
  lobby->OnShow.Subscribe(this, &CalculateDayLoginCount::OnLobbyShow);
}

void CalculateDayLoginCount::OnLobbyShow() {
  // Days are counted from 1970 in UTC, so the day changes at midnight UTC, not at local midnight.
  const int today = static_cast<int>(engine::Time::UnixSeconds() / engine::kDay);
  const bool newDay = Prefs::GetInt(PlayerPrefsKeys::LoginsCount) > 0 &&
                      Prefs::GetInt(PlayerPrefsKeys::LocalEpochDay) < today;
  // The stored day is not written here, so until other code updates it, each opening of the lobby
  // clears the marks again.
  if (!newDay || TutorialManager::Instance->isNewPlayer) return;
  Prefs::SetInt(PlayerPrefsKeys::offerPopupShown, 0);
  Prefs::SetInt(PlayerPrefsKeys::eventPopupShown, 0);
  popupReady = true;
}
