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
  bool IsLoggedIn() const { return loggedIn; }
  bool IsAdmin() const { return _isAdmin; }

 private:
  friend class LoginRun;

  Sequence Play(LoginRequest request);
  void SetAdmin(bool isAdmin);
  void NoteLogin(bool explicitLinking);
  void OfferSocialLink();

  Field<AccountConflictPopup> conflict;
  Field<ui::Popup> facebookLoginRewardPUP;
  Field<Node> debugLog;
  bool loggedIn = false;
  bool _isAdmin = false;
};
