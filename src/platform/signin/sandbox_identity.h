#pragma once

#include <string>

#include "engine/scene/callback.h"
#include "platform/backend/server_connection.h"
#include "platform/signin/sign_in_sheet.h"

namespace platform {

/// The player's sign-in with one of the two identity providers that our server stands in for. It lasts from
/// launch to launch, in the keychain's owner-only files in the data folder; the password is never kept.
class SandboxIdentity final : public engine::Object {
 public:
  struct User {
    std::string token;
    std::string userId;
    std::string name;
  };

  /// `provider` is the server's name for it, "social" or "platform".
  SandboxIdentity(ServerConnection& connection, std::string provider);

  bool IsSignedIn() const { return !user.token.empty(); }
  /// Empty while nobody is signed in.
  const User& Current() const { return user; }

  /// Shows the sheet until the player has signed in (true) or closed it (false).
  void SignIn(engine::Callback<bool> done);
  /// Signs out if the server no longer knows the token; a server that cannot be reached changes nothing.
  void Verify(engine::Callback<> done);
  void SignOut() { Keep(""); }

 private:
  void Submit(const std::string& name, const std::string& password,
              engine::Callback<SignInSheet::Verdict> verdict);
  /// Takes the user from the JSON text of a "SignIn" answer.
  void Read(const std::string& record);
  void Keep(const std::string& record);
  std::string FilePath() const;

  ServerConnection& connection;
  std::string provider;
  User user;
};

}  // namespace platform
