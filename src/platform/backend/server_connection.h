#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend/fault.h"
#include "platform/backend/outbox.h"
#include "platform/backend/session.h"
#include "platform/background_worker.h"

namespace platform {

/// The game's one line to its server. Calls are sent one at a time in the order made, and each is answered
/// exactly once, in that order, on the main thread and never inside the call.
///
/// A call that changes the account (`IsOwed`) carries an id and waits in the outbox, in the preferences, from
/// the frame in which it is made until the server answers it. One that finds the server unreachable is
/// answered `Unreachable` all the same, and stays: it is sent again, with its id, ahead of the next call of
/// its player, and at the next launch right after its player's login, so that the account fetched next holds
/// it. The server applies an id once, so a call whose answer was lost is never applied twice.
class ServerConnection {
 public:
  using Done = std::function<void(const protocol::Answer&)>;

  /// Takes over the calls that an earlier run left in the outbox.
  explicit ServerConnection(std::unique_ptr<Transport> transport, FaultSource faults = {});
  /// Delivers the calls already made to the server; their answers are dropped.
  ~ServerConnection();

  void Login(std::shared_ptr<Session> session, const Credential& credential, bool createAccount, Done done);
  void Call(std::shared_ptr<Session> session, const std::string& call, std::string body, Done done);

 private:
  class Line;
  class Inbox;
  struct Faults;

  void Send(const std::string& call, std::function<protocol::Answer(Line&, const Faults&)> exchange,
            Done done);

  FaultSource faults;
  std::shared_ptr<Outbox> outbox;
  std::shared_ptr<Inbox> inbox;
  std::unique_ptr<Line> line;
  std::optional<BackgroundWorker> worker;
};

}  // namespace platform
