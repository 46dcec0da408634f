#pragma once

#include "platform/signin/platform_sign_in.h"
#include "platform/signin/sandbox_identity.h"

namespace platform {

/// The platform's sign-in on the desktop: the sign-in sheet, and an identity on our own server.
class SandboxPlatformSignIn final : public PlatformSignIn {
 public:
  explicit SandboxPlatformSignIn(ServerConnection& connection) : identity(connection, "platform") {}

  void Login(engine::Callback<const PlatformCredential&> done) override;
  void GetCredentialState(const std::string& userId, engine::Callback<CredentialState> done) override;

  /// The identity token of that user, if they are the one signed in here; otherwise empty.
  std::string TokenOf(const std::string& userId) const;

 private:
  SandboxIdentity identity;
};

}  // namespace platform
