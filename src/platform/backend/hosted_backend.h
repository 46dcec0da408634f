#pragma once

#include <memory>
#include <string>

#include "engine/scene/callback.h"
#include "protocol/call.h"

namespace platform {

/// One session with the hosted backend; docs/protocol.md lists its calls and their answers.
/// Calls apply in the order made and answer later, in that order. The session renews its own ticket.
class HostedBackend {
 public:
  using Done = engine::Callback<const protocol::Answer&>;

  virtual ~HostedBackend() = default;

  /// A login that works moves the session to that account; one that fails leaves it where it was.
  virtual void LoginWithDevice(const std::string& deviceId, bool createAccount, Done done) = 0;
  virtual void LoginWithIdentity(const std::string& token, bool createAccount, Done done) = 0;
  /// `parameters` is the text of a JSON object.
  virtual void Call(const std::string& call, std::string parameters, Done done) = 0;

  /// Another session, not yet logged in, for looking at an account without leaving this one.
  virtual std::shared_ptr<HostedBackend> OpenSideSession() = 0;
  /// Proves to other services who the player is; empty before a login. Any `Call` renews an expired one.
  virtual std::string Ticket() const = 0;
};

}  // namespace platform
