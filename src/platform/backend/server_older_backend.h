#pragma once

#include "platform/backend/older_backend.h"
#include "platform/backend/server_connection.h"

namespace platform {

/// The older backend, as a thin adapter onto our own server's calls.
class ServerOlderBackend final : public OlderBackend {
 public:
  /// What the older backend's requests do not carry, because its library found it out by itself.
  struct Surroundings {
    std::function<std::string()> deviceId;
    /// The identity token behind a platform sign-in's authorization code; empty for an unknown code.
    std::function<std::string(const std::string& code)> platformToken;
  };

  ServerOlderBackend(ServerConnection& connection, std::shared_ptr<Session> session,
                     Surroundings surroundings)
      : connection(connection), session(std::move(session)), surroundings(std::move(surroundings)) {}

  void Start() override;
  void Reset() override;
  void SendEvent(const std::string& key, const std::string& attributes, Done done) override;
  void SendRequest(const std::string& name, const std::string& fields, Done done) override;

 private:
  using Translation = std::string (*)(const protocol::Answer&);

  void Forward(const std::string& call, std::string body, Translation translate, Done done);
  void Login(const Credential& credential, Done done);
  /// Links the identity to the signed-in account, unless another account has it or nobody is signed in.
  void Connect(const std::string& token, bool errorOnSwitch, Done done);
  void Trace(const std::string& name) const;

  ServerConnection& connection;
  std::shared_ptr<Session> session;
  Surroundings surroundings;
};

}  // namespace platform
