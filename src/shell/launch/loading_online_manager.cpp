#include "shell/launch/loading_online_manager.h"

#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/dialogs/dialogue_popups.h"
#include "shell/localization/localization_manager.h"
#include "store/offers/dynamic_offers.h"

namespace {

const engine::Registration<LoadingOnlineManager> kRegistration("LoadingOnlineManager");

}  // namespace

void LoadingOnlineManager::StartLoading() {
  loadingTXT->SetText(Translate("Fetching URLs..."));
  loadingBar->SetFillAmount(0);
  // The offers' art is packed with the game, so it is ready at once.
  if (DynamicOffers::Instance) {
    for (const std::string& name : DynamicOffers::Instance->GetBundleNames()) {
      if (name.find("Offer") != std::string::npos) DynamicOffers::Instance->SelectOffer(name);
    }
  }
  LoadingCompleted();
}

void LoadingOnlineManager::LoadingCompleted() {
  AnalyticsTracker::Instance->RecordSpecialNormalEvent("LoadingCompleted");
  ui::MenuManager::Instance->OpenNextMenu();
}

void LoadingOnlineManager::LoadingFailed() {
  loadingTXT->SetText("...");
  DialoguePopups::Instance->OpenOKPopup("Loading Failed", "Check your internet connection and try again",
                                        {this, &LoadingOnlineManager::StartLoading});
}
