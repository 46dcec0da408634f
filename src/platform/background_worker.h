#pragma once

#include <vector>

#include "engine/scene/ref.h"
#include "engine/system/application.h"
#include "engine/system/prefs.h"
#include "engine/system/runtime.h"
#include "engine/system/worker.h"

namespace platform {

/// Runs a service's slow jobs in order, off the main thread, and finishes them all before it is destroyed.
class BackgroundWorker {
 public:
  BackgroundWorker() {
    if (lockstep) engine::Application::OnFrameEnd.Subscribe(&scope, [this] { RunHeldJobs(); });
  }
  ~BackgroundWorker() { RunHeldJobs(); }
  BackgroundWorker(const BackgroundWorker&) = delete;
  BackgroundWorker& operator=(const BackgroundWorker&) = delete;

  /// In headless play this waits for the job, so that its result comes in the same frame on every run.
  void Post(std::function<void()> job) {
    worker.Add(std::move(job));
    if (lockstep) worker.WaitUntilIdle();
  }

  /// Runs the job once the preferences of the frame that posts it are on disk, so that what it sends never
  /// gets ahead of the game's own record of it: a kill leaves a frame's record and its calls together.
  /// In headless play the frame's jobs run in order as the frame ends, and are waited for; one posted between
  /// frames commits what has changed and runs at once.
  void PostAfterSave(std::function<void()> job) {
    auto saved = [batch = engine::Prefs::Batch(), job = std::move(job)] {
      engine::Prefs::AwaitSaved(batch);
      job();
    };
    if (!lockstep) {
      worker.Add(std::move(saved));
    } else if (engine::Runtime::Current().InFrame()) {
      held.emplace_back(std::move(saved));
    } else {
      engine::Prefs::Commit();
      RunHeldJobs();
      Post(std::move(saved));
    }
  }

 private:
  void RunHeldJobs() {
    if (held.empty()) return;
    for (auto& job : std::exchange(held, {})) worker.Add(std::move(job));
    worker.WaitUntilIdle();
  }

  bool lockstep = engine::Runtime::Current().Settings().lockstep;
  std::vector<std::function<void()>> held;
  engine::Object scope;
  engine::Worker worker;
};

}  // namespace platform
