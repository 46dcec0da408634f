#pragma once

#include "engine/system/runtime.h"
#include "engine/system/worker.h"

namespace platform {

/// Runs a service's slow jobs in order, off the main thread, and finishes them all before it is destroyed.
class BackgroundWorker {
 public:
  /// In headless play this waits for the job, so that its result comes in the same frame on every run.
  void Post(std::function<void()> job) {
    worker.Add(std::move(job));
    if (lockstep) worker.WaitUntilIdle();
  }

 private:
  bool lockstep = engine::Runtime::Current().Settings().lockstep;
  engine::Worker worker;
};

}  // namespace platform
