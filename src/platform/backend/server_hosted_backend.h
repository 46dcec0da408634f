/*
 * Passes logins and calls on to a `ServerConnection` along with a `Session`, whose ticket goes out
 * with each call. The connection is only borrowed and must outlive this backend and its side
 * sessions; the session is shared, so exchanges still queued keep it alive.
 */
#pragma once

#include "platform/backend/hosted_backend.h"
#include "platform/backend/server_connection.h"

namespace platform {

/// The hosted backend, played by our own server.
class ServerHostedBackend final : public HostedBackend {
 public:
  ServerHostedBackend(ServerConnection& connection, std::shared_ptr<Session> session)
      : connection(connection), session(std::move(session)) {}

  void LoginWithDevice(const std::string& deviceId, bool createAccount, Done done) override {
    connection.Login(session, {Credential::Kind::Device, deviceId}, createAccount, done);
  }
  void LoginWithIdentity(const std::string& token, bool createAccount, Done done) override {
    connection.Login(session, {Credential::Kind::Identity, token}, createAccount, done);
  }
  void Call(const std::string& call, std::string parameters, Done done) override {
    connection.Call(session, call, std::move(parameters), done);
  }
  // Its calls queue with this backend's, but it has no ticket or player until its own login.
  std::shared_ptr<HostedBackend> OpenSideSession() override {
    return std::make_shared<ServerHostedBackend>(connection, std::make_shared<Session>());
  }
  std::string Ticket() const override { return session->Ticket(); }

 private:
  ServerConnection& connection;
  std::shared_ptr<Session> session;
};

}  // namespace platform
