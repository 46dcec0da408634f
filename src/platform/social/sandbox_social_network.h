#pragma once

#include "platform/signin/sandbox_identity.h"
#include "platform/social/social_network.h"

namespace platform {

/// The social network on the desktop: the sign-in sheet, and an identity on our own server.
/// It grants every permission, has no pictures, and its dialogs post nothing anywhere.
class SandboxSocialNetwork final : public SocialNetwork {
 public:
  explicit SandboxSocialNetwork(ServerConnection& connection) : identity(connection, "social") {}

  bool IsInitialized() const override { return initialized; }
  void Initialize(engine::Callback<> done) override;
  /// There is nobody to report to.
  void ActivateApp() override {}

  bool IsLoggedIn() const override { return initialized && identity.IsSignedIn(); }
  SocialAccessToken CurrentAccessToken() const override;
  void LogInWithReadPermissions(std::vector<std::string> permissions, Done done) override;
  void LogOut() override { identity.SignOut(); }

  void GraphGet(const std::string& path, Done done) override;
  void FeedShare(const std::string& link, const std::string& title, const std::string& caption,
                 Done done) override;
  void AppRequest(const std::string& message, Done done) override;

 private:
  SocialResult ReadGraph(const std::string& path) const;
  /// Turns the sheet's yes or no into a result.
  engine::Callback<bool> Outcome(Done done) const;

  SandboxIdentity identity;
  bool initialized = false;
};

}  // namespace platform
