#pragma once

#include <string>

#include "backend/results.h"
#include "engine/scene/component.h"

namespace ui {
class Element;
}

/// The first screen: it signs a stored login in silently, or else offers the ways to sign in.
class LoginMenu final : public engine::Component {
 public:
  // The sign-in buttons do nothing while a sign-in is under way.
  void RequestLoginAsAGuest();
  void RequestLoginWithFacebook(bool forceSwitch);
  void RequestLoginWithApple(bool forceSwitch);
  /// Records the agreement and signs in.
  void AgreeOnPrivacyPolicy();
  void OpenGame();
  /// Shows the sign-in buttons, unless a sign-in is under way.
  void ShowInitialLoginElements();

 private:
  void Start() override;
  void OnAutoAuthenticate(const std::string& id, Networking::AuthenticationType type);
  /// `failureText` has "{0}" for the error code; `restored` says that the backend is signed in already.
  void SignIn(Networking::AuthenticationType type, bool forceSwitch, const char* failureText,
              bool restored = false);
  void OnSuccessfullyLoggedIn(const Networking::IAccountDetailsData& response);
  void ShowWaiting(bool waiting);

  Field<ui::Element> android_authenticationElementsUIE{this, "android_authenticationElementsUIE"};
  Field<ui::Element> loadingElementsUIE{this, "loadingElementsUIE"};
  /// Whether agreeing to the privacy policy signs in with the social network, and not as a guest.
  Setting<bool> savedFBLogin{this, "savedFBLogin"};
  bool loginProcessActive = false;
};
