#include "server/call_queue.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "server/server.h"

namespace server {

class CallQueue::Worker {
 public:
  explicit Worker(Server& server) : server(server) {}

  ~Worker() {
    {
      const std::scoped_lock lock(mutex);
      stopping = true;
    }
    wake.notify_one();
    thread.join();
  }

  void Post(protocol::Request request, Completion completion) {
    const Time now = server.Now();
    {
      const std::scoped_lock lock(mutex);
      requests.push_back({std::move(request), now});
      completions.push_back(std::move(completion));
    }
    wake.notify_one();
  }

  void WaitUntilIdle() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return requests.empty() && !busy; });
  }

 private:
  void Run() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [this] { return stopping || !requests.empty(); });
      if (requests.empty()) return;
      busy = true;
      ApplyWaitingCalls(lock);
      lock.lock();
      busy = false;
      idle.notify_all();
    }
  }

  /// Whatever gathered during the last wait for the disk shares the next one.
  void ApplyWaitingCalls(std::unique_lock<std::mutex>& lock) {
    const std::vector<TimedRequest> batch = std::exchange(requests, {});
    const std::vector<Completion> waiting = std::exchange(completions, {});
    lock.unlock();
    std::vector<protocol::Answer> answers = server.HandleAll(batch);
    for (std::size_t i = 0; i < answers.size(); ++i) {
      if (waiting[i]) waiting[i](std::move(answers[i]));
    }
  }

  Server& server;
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable idle;
  std::vector<TimedRequest> requests;
  std::vector<Completion> completions;
  bool busy = false;
  bool stopping = false;
  std::thread thread{[this] { Run(); }};
};

CallQueue::CallQueue(Server& server) : worker(std::make_unique<Worker>(server)) {}

CallQueue::~CallQueue() = default;

void CallQueue::Post(protocol::Request request, Completion completion) {
  worker->Post(std::move(request), std::move(completion));
}

void CallQueue::WaitUntilIdle() { worker->WaitUntilIdle(); }

}  // namespace server
