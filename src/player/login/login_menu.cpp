/*
 * Drives the first screen from either a restored backend login or a pressed button to the lobby.
 * Start waits for the backend's Authenticated event when a connection exists; otherwise the
 * sign-in buttons appear at once. Both routes meet in SignIn, which hands the work to
 * PlayerManager and comes back through one of two callbacks. The flag loginProcessActive is raised
 * for the length of a sign-in, and the handlers that could start another one check it first.
 */
#include "player/login/login_menu.h"

#include "backend/network_manager.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/prefs.h"
#include "player/login/social_link.h"
#include "player/player_manager.h"
#include "player/player_prefs_keys.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/launch/loading_online_manager.h"

using namespace Networking;

namespace {

const engine::Registration<LoginMenu> kRegistration(
    "LoginMenu", {{"RequestLoginAsAGuest", &LoginMenu::RequestLoginAsAGuest},
                  {"RequestLoginWithFacebook", &LoginMenu::RequestLoginWithFacebook},
                  {"RequestLoginWithApple", &LoginMenu::RequestLoginWithApple},
                  {"AgreeOnPrivacyPolicy", &LoginMenu::AgreeOnPrivacyPolicy},
                  {"OpenGame", &LoginMenu::OpenGame},
                  {"ShowInitialLoginElements", &LoginMenu::ShowInitialLoginElements}});

}  // namespace

void LoginMenu::Start() {
  const bool hasStoredLogin = NetworkManager::Instance->IsConnected();
  // Without a connection nothing is subscribed, so the screen goes straight to the buttons.
  if (hasStoredLogin) NetworkManager::Instance->Authenticated.Subscribe(this, &LoginMenu::OnAutoAuthenticate);
  ShowWaiting(hasStoredLogin);
}

void LoginMenu::OnAutoAuthenticate(const std::string& id, AuthenticationType /*type*/) {
  // One answer is enough: unsubscribing first keeps a later sign-in from this menu from landing
  // here again.
  NetworkManager::Instance->Authenticated.Unsubscribe(this);
  if (id.empty()) {
    ShowInitialLoginElements();
  } else if (!loginProcessActive) {
    // As restored is true, the run starts at the account details, so the type passed here signs
    // nobody in.
    SignIn(AuthenticationType::Facebook, false, "Failed to login, please try again later [AUT-{0}]", true);
  }
}

void LoginMenu::RequestLoginAsAGuest() {
  // Leaving before the analytics call keeps a repeated press out of the count.
  if (loginProcessActive) return;
  AnalyticsTracker::Instance->RecordSpecialNormalEvent("RequestLoginAsGuest");
  SignIn(AuthenticationType::Guest, false, "Failed to login as a guest, please try again later [{0}]");
}

void LoginMenu::RequestLoginWithFacebook(bool forceSwitch) {
  if (loginProcessActive) return;
  AnalyticsTracker::Instance->RecordSpecialNormalEvent("RequestLoginWithFacebook");
  SignIn(AuthenticationType::Facebook, forceSwitch, kSocialLoginFailed);
}

void LoginMenu::RequestLoginWithApple(bool forceSwitch) {
  if (loginProcessActive) return;
  SignIn(AuthenticationType::Apple, forceSwitch,
         "Failed to login with Apple account, please try again later [{0}]");
}

void LoginMenu::AgreeOnPrivacyPolicy() {
  // Stored before the sign-in starts, so the agreement stands even if the login fails.
  engine::Prefs::SetInt(PlayerPrefsKeys::AgreedOnPrivacyPolicy, 1);
  if (savedFBLogin) {
    RequestLoginWithFacebook(false);
  } else {
    RequestLoginAsAGuest();
  }
}

void LoginMenu::OpenGame() { ui::MenuManager::Instance->OpenNextMenu(); }

void LoginMenu::ShowInitialLoginElements() {
  if (!loginProcessActive) ShowWaiting(false);
}

void LoginMenu::SignIn(AuthenticationType type, bool forceSwitch, const char* failureText, bool restored) {
  ShowWaiting(true);
  // Raised before Authenticate, so a callback that came at once would still have the last word on
  // it.
  loginProcessActive = true;
  // Keeps only the pointer to failureText, which must outlive the login; the callers pass string
  // literals.
  const auto onFailure = [this, failureText](const std::string& errorCode) {
    ShowLoginError(failureText, errorCode);
    loginProcessActive = false;
    ShowWaiting(false);
  };
  // The first false means a login and not a link; restored goes in twice, to skip the device step
  // and the identity step together.
  PlayerManager::Instance->Authenticate(type, false, forceSwitch, true, {this, onFailure},
                                        {this, &LoginMenu::OnSuccessfullyLoggedIn}, restored, restored);
}

void LoginMenu::OnSuccessfullyLoggedIn(const IAccountDetailsData& /*response*/) {
  loginProcessActive = false;
  OpenGame();
  // A frame later, so that every manager has read the account before the lobby opens.
  Invoke(0, [] { LoadingOnlineManager::Instance->StartLoading(); });
}

void LoginMenu::ShowWaiting(bool waiting) {
  android_authenticationElementsUIE->ChangeVisibility(!waiting);
  loadingElementsUIE->ChangeVisibility(waiting);
}
