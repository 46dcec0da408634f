/*
 * Passes the player's consent on to the ad and analytics services, both at login and on a click of
 * the agree button. At login the services are told only when consent applies and was given
 * earlier. The click stores the choices first, because TellServices reads the ads choice from the
 * preferences.
 */
#include "shell/launch/consent_manager.h"

#include "engine/loading/registration.h"
#include "engine/ui/button.h"
#include "player/player_manager.h"
#include "shell/analytics/game_analytics_manager.h"
#include "store/ads/admanager.h"

namespace {

const engine::Registration<ConsentManager> kRegistration("ConsentManager",
                                                         {{"AgreeOnClick", &ConsentManager::AgreeOnClick}});

constexpr float kSecondsUntilButtonReturns = 1;

}  // namespace

void ConsentManager::Awake() {
  ConsentForm::Awake();
  instance = this;
}

void ConsentManager::Start() {
  PlayerManager::Instance->OnPlayerLogin.Subscribe(
      this, [this](const auto& /*details*/, bool /*linking*/) { OnPlayerLogin(); });
}

void ConsentManager::OnPlayerLogin() {
  // Read before the switches are set, because the analytics switch's handler can clear it.
  const bool agreed = consentAgreed();
  ShowStoredChoices();
  if (!IsGDPRApplicable()) return;
  EditConsentBTN->SetActive(true);
  if (agreed) TellServices();
}

void ConsentManager::AgreeOnClick() {
  Agree();
  TellServices();
  // Agree hides the button; without this it would still be hidden the next time the popup opens.
  Invoke(kSecondsUntilButtonReturns, [this] { EnableAgreeBTN(); });
}

void ConsentManager::EnableAgreeBTN() { agreeButton->SetActive(true); }

void ConsentManager::TellServices() {
  adsEnabled() ? Admanager::Instance->EnableConsent() : Admanager::Instance->DisableConsent();
  GameAnalyticsManager::Instance->EnableEventSubmission();
}
