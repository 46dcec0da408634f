#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// A thread that does jobs in the order given, and finishes them all before it is destroyed.
class Worker {
 public:
  Worker();
  ~Worker();

  void Add(std::function<void()> job);
  void WaitUntilIdle();

 private:
  void Work();

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::function<void()>> jobs;
  bool busy = false, closing = false;
  std::thread thread;
};

}  // namespace engine
