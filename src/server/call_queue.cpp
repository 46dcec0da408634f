/*
 * A call passes through one or two queues guarded by a single mutex. `Post` puts a call that needs
 * preparing in its address's own queue and any other straight into `requests`. The preparer
 * threads take addresses in turn, run the slow part and either answer the call themselves or move
 * it on to `requests`, which one worker thread empties a batch at a time into the server. Locks
 * are let go while the server or a completion runs.
 */
#include "server/call_queue.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>

#include "server/server.h"

namespace server {

namespace {

/// Two, so that one long hash does not hold up every sign-in, and no more, so that a flood of them leaves
/// the processor to the other calls.
constexpr std::size_t kPreparingThreads = 2;

}  // namespace

class CallQueue::Worker {
 public:
  explicit Worker(Server& server) : server(server) {
    for (std::thread& preparer : preparers) preparer = std::thread([this] { Prepare(); });
  }

  ~Worker() {
    // What is still being prepared joins the worker's queue first.
    {
      const std::scoped_lock lock(mutex);
      // The preparers stop first because they still hand calls to the worker. If both flags were
      // set together, the worker could find `requests` empty and leave while a call was still
      // being prepared, and that call would never complete.
      stoppingPreparers = true;
    }
    prepare.notify_all();
    for (std::thread& preparer : preparers) preparer.join();
    {
      const std::scoped_lock lock(mutex);
      stopping = true;
    }
    wake.notify_one();
    thread.join();
  }

  void Post(protocol::Request request, Completion completion, std::string address, bool sharesBodies) {
    TimedRequest timed{std::move(request), server.Now(), std::move(address), {}, sharesBodies};
    const bool slow = server.NeedsPreparing(timed.request.call);
    {
      const std::scoped_lock lock(mutex);
      if (slow) {
        std::deque<Unprepared>& own = unprepared[timed.address];
        // An address joins `turns` only when its queue was empty, so it stands there once however
        // many calls it has waiting. If A posts three calls and then B posts one before any is
        // taken, the order is A, B, A, A.
        if (own.empty()) turns.push_back(timed.address);
        own.push_back({std::move(timed), std::move(completion)});
      } else {
        requests.push_back(std::move(timed));
        completions.push_back(std::move(completion));
      }
    }
    (slow ? prepare : wake).notify_one();
  }

  bool IsLarge(std::string_view call) const { return server.IsLarge(call); }

  void WaitUntilIdle() {
    std::unique_lock lock(mutex);
    // A call being prepared or applied is in neither queue, so `preparing` and `busy` stand for it
    // here.
    idle.wait(lock, [this] { return requests.empty() && !busy && unprepared.empty() && preparing == 0; });
  }

 private:
  struct Unprepared {
    TimedRequest request;
    Completion completion;
  };

  void Prepare() {
    std::unique_lock lock(mutex);
    for (;;) {
      prepare.wait(lock, [this] { return stoppingPreparers || !unprepared.empty(); });
      // Being told to stop is not enough to leave: the remaining calls are taken first.
      if (unprepared.empty()) return;
      Unprepared next = TakeNextTurn();
      ++preparing;
      lock.unlock();
      std::optional<protocol::Answer> settled = server.Prepare(next.request);
      // Completions run without the lock, so one may post another call. The count drops only
      // afterwards, so an idle queue has also finished its completions.
      if (settled && next.completion) next.completion(std::move(*settled));
      lock.lock();
      --preparing;
      if (settled) {
        idle.notify_all();
        continue;
      }
      requests.push_back(std::move(next.request));
      completions.push_back(std::move(next.completion));
      wake.notify_one();
    }
  }

  /// The oldest call of the address whose turn it is; that address then waits behind the others.
  Unprepared TakeNextTurn() {
    const std::string address = std::move(turns.front());
    turns.pop_front();
    const auto own = unprepared.find(address);
    Unprepared next = std::move(own->second.front());
    own->second.pop_front();
    if (own->second.empty()) {
      unprepared.erase(own);
    } else {
      turns.push_back(address);
    }
    return next;
  }

  void Run() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [this] { return stopping || !requests.empty(); });
      if (requests.empty()) return;
      busy = true;
      ApplyWaitingCalls(lock);
      // `ApplyWaitingCalls` comes back with the lock released, and the flags and the next wait
      // need it.
      lock.lock();
      busy = false;
      idle.notify_all();
    }
  }

  /// Whatever gathered during the last wait for the disk shares the next one.
  void ApplyWaitingCalls(std::unique_lock<std::mutex>& lock) {
    // Both vectors are taken under one lock, so position i in each still belongs to the same call.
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
  std::condition_variable prepare;
  /// The calls still to prepare, by address, and the addresses in the order of their turns.
  std::unordered_map<std::string, std::deque<Unprepared>> unprepared;
  std::deque<std::string> turns;
  int preparing = 0;
  bool busy = false;
  bool stopping = false;
  bool stoppingPreparers = false;
  // This thread starts during construction, so it stands after every member that `Run` uses.
  std::thread thread{[this] { Run(); }};
  std::array<std::thread, kPreparingThreads> preparers;
};

CallQueue::CallQueue(Server& server) : worker(std::make_unique<Worker>(server)) {}

CallQueue::~CallQueue() = default;

void CallQueue::Post(protocol::Request request, Completion completion, std::string address,
                     bool sharesBodies) {
  worker->Post(std::move(request), std::move(completion), std::move(address), sharesBodies);
}

bool CallQueue::IsLarge(std::string_view call) const { return worker->IsLarge(call); }

void CallQueue::WaitUntilIdle() { worker->WaitUntilIdle(); }

}  // namespace server
