#include "platform/signin/sandbox_platform_sign_in.h"

namespace platform {

void SandboxPlatformSignIn::Login(engine::Callback<const PlatformCredential&> done) {
  const auto onSignIn = [=, this](bool signedIn) {
    if (!signedIn) return done({.errorCode = "Canceled", .errorText = "The player closed the sheet."});
    const SandboxIdentity::User& user = identity.Current();
    done({.userId = user.userId, .displayName = user.name, .identityToken = user.token});
  };
  identity.SignIn({identity, onSignIn});
}

void SandboxPlatformSignIn::GetCredentialState(const std::string& userId,
                                               engine::Callback<CredentialState> done) {
  const bool known = !TokenOf(userId).empty();
  const auto then = [=, this] {
    if (!known) return done(CredentialState::NotFound);
    done(identity.IsSignedIn() ? CredentialState::Authorized : CredentialState::Revoked);
  };
  identity.Verify({identity, then});
}

std::string SandboxPlatformSignIn::TokenOf(const std::string& userId) const {
  return identity.Current().userId == userId ? identity.Current().token : "";
}

}  // namespace platform
