#pragma once

#include <string>

#include "engine/scene/callback.h"
#include "engine/scene/event.h"

namespace platform {

/// The older hosted backend: named events and typed requests, all in JSON text.
/// An answer holds "error" when it failed, and a script's result under "scriptData".
class OlderBackend {
 public:
  using Done = engine::Callback<const std::string&>;

  /// The preferences that hold the session from launch to launch; an identity's token is kept apart.
  static constexpr const char* kAuthTokenKey = "gamesparks.authtoken";
  static constexpr const char* kUserIdKey = "gamesparks.userid";

  virtual ~OlderBackend() = default;

  /// The stored session was restored for this user id, or could not be when it is empty.
  engine::Event<const std::string&> SignedIn;
  /// A script pushed this message.
  engine::Event<const std::string&> ScriptMessage;
  bool previewBuild = false;
  bool traceMessages = false;

  /// Restores the stored session, if there is one.
  virtual void Start() = 0;
  /// Forgets the session.
  virtual void Reset() = 0;
  virtual void SendEvent(const std::string& key, const std::string& attributes, Done done) = 0;
  virtual void SendRequest(const std::string& name, const std::string& fields, Done done) = 0;
};

}  // namespace platform
