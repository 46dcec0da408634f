#pragma once

#include "engine/scene/component.h"
#include "player/login/login_run.h"

class AccountConflictPopup;
namespace ui {
class Popup;
}

/// Starts logins and keeps what outlasts one: whether the player is logged in, and what that shows or hides.
class LoginSequence final : public engine::Component {
 public:
  LoginSequence();

  /// Runs are independent of each other; their callers see to it that only one is under way.
  void Begin(LoginRequest request);
  /// Runs the whole login again after a failure, up to three times, each after a line in the log and two
  /// seconds, and stops at the first run that does not fail; only the last hands its failure on. No login
  /// asks for it: a failed login ends at once, with its code.
  void Retry(LoginRequest request);
  bool IsLoggedIn() const { return loggedIn; }
  bool IsAdmin() const { return _isAdmin; }

  /// Designer switches that make a step fail on purpose, with an error code of its own, to try the screens
  /// that follow a failure. Step 2 fails on its guest, social-network and backend paths.
  Setting<bool> step1ForceError{this, "step1ForceError"};
  Setting<bool> step2ForceError{this, "step2ForceError"};
  Setting<bool> step3ForceError{this, "step3ForceError"};
  Setting<bool> step5ForceError{this, "step5ForceError"};

 private:
  friend class LoginRun;

  Sequence Play(LoginRequest request);
  Sequence PlayRetries(LoginRequest request);
  void SetAdmin(bool isAdmin);
  void NoteLogin(bool explicitLinking);
  void OfferSocialLink();

  Field<AccountConflictPopup> conflict;
  Field<ui::Popup> facebookLoginRewardPUP;
  Field<Node> debugLog;
  bool loggedIn = false;
  bool _isAdmin = false;
};
