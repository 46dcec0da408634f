#pragma once

#include <functional>
#include <memory>

#include "protocol/call.h"

namespace server {

class Server;

/// Applies calls to a server on a worker thread, in the order posted. Any thread may post.
class CallQueue {
 public:
  /// Runs on the worker thread, once, after the call is on disk. It must not throw, and may be empty.
  using Completion = std::function<void(protocol::Answer)>;

  /// The server must outlive the queue.
  explicit CallQueue(Server& server);
  /// Applies and completes every call still waiting.
  ~CallQueue();

  void Post(protocol::Request request, Completion completion);

  /// Returns once every call posted so far has been completed.
  void WaitUntilIdle();

 private:
  class Worker;
  std::unique_ptr<Worker> worker;
};

}  // namespace server
