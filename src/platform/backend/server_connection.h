#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/backend/session.h"
#include "platform/background_worker.h"

namespace platform {

/// Trouble made on purpose for one call, so that tests can play a bad network.
struct Fault {
  enum class Kind {
    None,
    /// The call never reaches the server.
    LoseCall,
    /// The server applies the call, and the game hears nothing of it.
    LoseAnswer,
  };

  Kind kind = Kind::None;
  /// Holds the answer back, and with it all later ones, for this many seconds of game time.
  float delay = 0;
};

/// Picks the fault of each call, on the main thread, as the call is made.
using FaultSource = std::function<Fault(const std::string& call)>;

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
