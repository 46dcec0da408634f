#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/backend/fault.h"
#include "platform/backend/session.h"
#include "platform/background_worker.h"

namespace platform {

/// The game's one line to its server. Calls are sent one at a time in the order made, and each is answered
/// exactly once, in that order, on the main thread and never inside the call.
class ServerConnection {
 public:
  using Done = std::function<void(const protocol::Answer&)>;

  explicit ServerConnection(std::unique_ptr<Transport> transport, FaultSource faults = {});
  /// Delivers the calls already made to the server; their answers are dropped.
  ~ServerConnection();

  void Login(std::shared_ptr<Session> session, const Credential& credential, bool createAccount, Done done);
  void Call(std::shared_ptr<Session> session, const std::string& call, std::string body, Done done);

 private:
  class Line;
  class Inbox;

  void Send(const std::string& call, std::function<protocol::Answer(Transport&)> exchange, Done done);

  FaultSource faults;
  std::shared_ptr<Inbox> inbox;
  std::unique_ptr<Line> line;
  BackgroundWorker worker;
};

}  // namespace platform
