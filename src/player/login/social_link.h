#pragma once

#include <string>

#include "engine/scene/component.h"

/// Marks a node that every login shows once the account is linked to the social network.
class ShownWhenLinked final : public engine::Component {};

/// Marks a node that every login shows only while linking is on offer.
class ShownWhenNotLinked final : public engine::Component {};

/// What a link button does: it links the account to the social network, and shows a dialog when that fails.
class SocialLink final : public engine::Component {
 public:
  /// Does nothing while its last request is under way.
  void Request(engine::Callback<> onSuccess);
  void RequestLoginWithFacebook() { Request({}); }

 private:
  void SetBusy(bool value);

  /// The waiting indicator: an element, or any other node.
  OptionalField<Node> fbLoading{this, "fbLoading"};
  SceneAction onLinked{this, "onLinked"};
  bool busy = false;
};

/// Opens the error dialog with a translated text, whose "{0}" stands for the code.
void ShowLoginError(const std::string& text, const std::string& errorCode);

inline constexpr const char* kSocialLoginFailed =
    "Failed to login with Facebook, please try again later [{0}]";
