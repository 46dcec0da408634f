/*
 * Keeps the state of the two helper switches and shows or hides their elements to match. Reset
 * comes first for a new selection, since it samples whether auto-hint is on offer. The switch
 * methods then flip the flags, and the offer methods decide whether the buttons show.
 */
#include "bingo/selection/helper_options.h"

#include <fmt/core.h>
#include "bingo/rooms/gameplay_settings_manager.h"
#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/ui/text.h"
#include "player/player_manager.h"
#include "shell/localization/localization_manager.h"
#include "store/booster/shop_booster_manager.h"

namespace {

const engine::Registration<HelperOptions> kRegistration("HelperOptions");

}  // namespace

void HelperOptions::Reset() {
  // An active booster takes auto-hint off offer. OfferAutoHint uses this stored answer until the
  // next Reset.
  autoHintRemote = !ShopBoosterManager::Instance->boosterIsActive &&
                   GameplaySettingsManager::Instance->AutoHintRemoteIsActive();
  disableHintHelper = !autoHintRemote;
  autoDaubHelper = false;
  autoHintButtonUIE->HideImmediate();
  ShowAutoHint(true);
  autoDaubOnUIE->HideImmediate();
}

void HelperOptions::SwitchAutoDaub() {
  autoDaubHelper = !autoDaubHelper;
  autoDaubOnUIE->ChangeVisibility(autoDaubHelper);
}

void HelperOptions::SwitchAutoHint() {
  disableHintHelper = !disableHintHelper;
  ShowAutoHint(!disableHintHelper);
}

void HelperOptions::ShowAutoHint(bool on) {
  autoHintOnUIE->ChangeVisibility(on);
  autoHintOffUIE->ChangeVisibility(!on);
}

void HelperOptions::OfferAutoDaub(bool offered) {
  autoDaubButtonUIE->ChangeVisibility(offered && PlayerManager::Instance->IsAdmin());
}

void HelperOptions::OfferAutoHint(bool offered) {
  // Reads the flags at the moment of the call, so after SwitchAutoDaub the caller has to offer
  // again for the button to follow.
  autoHintButtonUIE->ChangeVisibility(offered && autoHintRemote && !autoDaubHelper);
}

void HelperOptions::ShowFreeAutoDaubs(int count) {
  freeAutoDaubTXT->SetActive(count > 0);
  freeAutoDaubTXT->SetText(fmt::format("x{}{}", count, Translate(" Free")));
}
