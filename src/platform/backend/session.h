#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "platform/backend/transport.h"

namespace platform {

/// What a player logs in with.
struct Credential {
  enum class Kind { Device, Identity };

  Kind kind = Kind::Device;
  /// The device id or the identity's token.
  std::string secret;

  /// The name of the login call that takes it.
  const char* LoginCall() const { return kind == Kind::Device ? "LoginWithDevice" : "LoginWithIdentity"; }
};

/// One player's ticket, and the credential that renews it. `ServerConnection` drives it on its worker thread.
class Session {
 public:
  protocol::Answer Login(Transport& transport, const Credential& credential, bool createAccount);
  /// Makes the call with this session's ticket; when the ticket has expired, logs in again and repeats it.
  protocol::Answer Call(Transport& transport, protocol::Request request);

  /// Any thread may ask.
  std::string Ticket() const;
  /// The account of the last login that worked; empty before one. Any thread may ask.
  std::string PlayerId() const;

 private:
  void KeepTicket(const protocol::Answer& login);

  std::optional<Credential> credential;
  mutable std::mutex ticketMutex;
  std::string playerId;
  std::string ticket;
};

}  // namespace platform
