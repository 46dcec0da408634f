/*
 * Runs queued jobs one at a time on a single thread, with one condition variable signalling both
 * new work and idleness.
 */
#include "engine/system/worker.h"

#include "engine/system/log.h"

namespace engine {

Worker::Worker() : thread(&Worker::Work, this) {}

Worker::~Worker() {
  // Closing is itself a job, so the loop ends only after everything queued before it has run.
  Add([this] { closing = true; });
  thread.join();
}

void Worker::Add(std::function<void()> job) {
  const std::scoped_lock lock(mutex);
  jobs.push_back(std::move(job));
  changed.notify_all();
}

void Worker::WaitUntilIdle() {
  std::unique_lock lock(mutex);
  changed.wait(lock, [this] { return jobs.empty() && !busy; });
}

void Worker::Work() {
  std::unique_lock lock(mutex);
  while (!closing) {
    changed.wait(lock, [this] { return !jobs.empty(); });
    std::function<void()> job = std::move(jobs.front());
    jobs.pop_front();
    busy = true;
    lock.unlock();
    try {
      // Emptying `job` destroys its captures before the worker counts as idle, and outside the
      // lock.
      std::exchange(job, nullptr)();
    } catch (...) {
      Log::CurrentException("a background job");
    }
    lock.lock();
    busy = false;
    changed.notify_all();
  }
}

}  // namespace engine
