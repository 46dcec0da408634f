#pragma once

#include <functional>
#include <memory>
#include <string>

#include "protocol/call.h"

namespace server {

class Server;

/// Applies calls to a server on a worker thread, in the order posted. Any thread may post. A call with a slow
/// part, such as a sign-in's password hash, first does that on a thread of its own kind, where it holds up
/// only other such calls; it may overtake calls posted after it, or be overtaken by them. Those threads take
/// the callers' addresses in turn, so that one address that sends many cannot hold up the others.
class CallQueue {
 public:
  /// Runs on one of the queue's threads, once, after the call is on disk. It must not throw, and may be
  /// empty.
  using Completion = std::function<void(protocol::Answer)>;

  /// The server must outlive the queue.
  explicit CallQueue(Server& server);
  /// Applies and completes every call still waiting.
  ~CallQueue();

  /// `address` tells who made the call, such as an IP address; empty in the game's own process. A caller that
  /// `sharesBodies` may be answered with an `Answer::sharedBody`.
  void Post(protocol::Request request, Completion completion, std::string address = {},
            bool sharesBodies = false);

  /// True for a call whose answer can be large, such as an event's content.
  bool IsLarge(std::string_view call) const;

  /// Returns once every call posted so far has been completed.
  void WaitUntilIdle();

 private:
  class Worker;
  std::unique_ptr<Worker> worker;
};

}  // namespace server
