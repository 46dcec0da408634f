#pragma once

#include <string>

#include "engine/scene/callback.h"

namespace platform {

enum class CredentialState { Authorized, Revoked, NotFound };

/// The outcome of a sign-in with the platform's account. Never log `identityToken`.
struct PlatformCredential {
  /// Both are empty on success; closing the sheet gives the code "Canceled".
  std::string errorCode;
  std::string errorText;

  std::string userId;
  std::string displayName;
  std::string identityToken;

  bool Ok() const { return errorCode.empty(); }
};

/// Sign-in with the account of the platform that the game runs on.
class PlatformSignIn {
 public:
  virtual ~PlatformSignIn() = default;

  /// Asks the player to sign in.
  virtual void Login(engine::Callback<const PlatformCredential&> done) = 0;
  /// Tells whether an earlier sign-in of this user still holds.
  virtual void GetCredentialState(const std::string& userId, engine::Callback<CredentialState> done) = 0;
};

}  // namespace platform
