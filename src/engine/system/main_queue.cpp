/*
 * Queues work under a mutex and runs it outside the lock, so that work may itself call Post; what
 * it posts waits for the next RunPosted. An exception is logged with its posting place, and the
 * rest still runs.
 */
#include "engine/system/main_queue.h"

#include <mutex>
#include <vector>

#include "engine/scene/callback.h"

namespace engine {
namespace {

using Posted = std::vector<std::pair<std::function<void()>, std::source_location>>;

std::mutex mutex;
Posted posted;

Posted TakePosted() {
  const std::scoped_lock lock(mutex);
  return std::exchange(posted, {});
}

}  // namespace

void MainQueue::Post(std::function<void()> work, std::source_location where) {
  const std::scoped_lock lock(mutex);
  posted.emplace_back(std::move(work), where);
}

void MainQueue::RunPosted() {
  for (const auto& [work, where] : TakePosted()) {
    try {
      work();
    } catch (...) {
      LogCurrentException(where);
    }
  }
}

void MainQueue::Clear() { TakePosted(); }

}  // namespace engine
