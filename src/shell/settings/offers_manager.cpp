/*
 * Queues the rating popup when either of two menus is shown, at most once for as long as the
 * preference that records it lasts.
 */
#include "shell/settings/offers_manager.h"

#include "engine/loading/registration.h"
#include "engine/system/prefs.h"
#include "player/player_manager.h"
#include "shell/dialogs/stackable_popups_manager.h"

const engine::Registration<OffersManager> kRegistration("OffersManager");
constexpr const char* kAskedKey = "RATE_US_POPPED";

void OffersManager::Start() {
  cardSelectionMenu->OnShow.Subscribe(this, &OffersManager::CheckForRateUs);
  lobbyMenu->OnShow.Subscribe(this, &OffersManager::CheckForRateUs);
}

void OffersManager::CheckForRateUs() {
  if (engine::Prefs::GetInt(kAskedKey) == 1 || PlayerManager::Instance->Level() <= 1) return;
  StackablePopupsManager::Instance->AddPopup(*rateUsPUP);
  // Stored on queueing, whatever the player then answers; wiping the preferences lets the question
  // come again.
  engine::Prefs::SetInt(kAskedKey, 1);
}
