#pragma once

#include <string>
#include <vector>

#include "engine/scene/callback.h"

namespace platform {

/// Who is signed in to the social network, and what the game may do for them. Never log `token`.
struct SocialAccessToken {
  std::string token;
  std::string userId;
  std::vector<std::string> permissions;
};

/// How a request to the social network ended.
struct SocialResult {
  bool cancelled = false;
  /// Empty unless it failed.
  std::string error;
  /// The JSON text that a graph request answered.
  std::string json;

  bool Ok() const { return !cancelled && error.empty(); }
};

/// The social network: its sign-in, which lasts from launch to launch, its graph and its two dialogs.
class SocialNetwork {
 public:
  using Done = engine::Callback<const SocialResult&>;

  virtual ~SocialNetwork() = default;

  virtual bool IsInitialized() const = 0;
  /// Restores the last sign-in, if it still holds, and then calls back. May be called again.
  virtual void Initialize(engine::Callback<> done) = 0;
  /// Reports that the game is in use.
  virtual void ActivateApp() = 0;

  virtual bool IsLoggedIn() const = 0;
  /// Empty while nobody is signed in.
  virtual SocialAccessToken CurrentAccessToken() const = 0;
  virtual void LogInWithReadPermissions(std::vector<std::string> permissions, Done done) = 0;
  virtual void LogOut() = 0;

  /// Reads "me?fields=first_name,last_name" or "/me/picture?..." (whose "data" holds "url", empty for none).
  virtual void GraphGet(const std::string& path, Done done) = 0;
  virtual void FeedShare(const std::string& link, const std::string& title, const std::string& caption,
                         Done done) = 0;
  /// Lets the player invite friends.
  virtual void AppRequest(const std::string& message, Done done) = 0;
};

}  // namespace platform
