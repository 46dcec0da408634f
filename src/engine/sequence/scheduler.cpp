/*
 * Runs coroutines from a list, in start order, under owners that can end them. Start runs a
 * sequence to its first wait, and Step resumes those whose frame and time have come. An awaited
 * Sequence is pushed onto the nesting stack of its RunningSequence, and the innermost one is
 * resumed. Stopped entries stay in the list until DropOrphans erases them.
 */
#include "engine/sequence/scheduler.h"

#include <optional>
#include <vector>

#include "engine/scene/callback.h"
#include "engine/system/time.h"

namespace engine {

/// A started sequence, with the sequences nested inside it.
struct RunningSequence {
  RunningSequence(Owner owner, Sequence sequence, Scheduler::Kind kind, std::source_location where)
      : owner(std::move(owner)), kind(kind), where(where), root(std::move(sequence)) {
    Enter(root->handle);
  }

  bool Live() const { return !stopped && owner; }

  // Handles on the stack are not owned: a nested Sequence lives in the frame of the coroutine that
  // awaits it, so destroying the root destroys the whole chain.
  void Enter(Sequence::Handle handle) {
    handle.promise().running = this;
    nesting.push_back(handle);
  }

  void Resume() {
    resuming = true;
    waiting = false;
    // Awaiting or finishing a nested sequence leaves waiting false, so the loop carries on in the
    // same frame with the new innermost one. A Wait sets it and ends the loop.
    while (!waiting && Live()) {
      const Sequence::Handle innermost = nesting.back();
      innermost.resume();
      if (!innermost.done()) continue;
      nesting.pop_back();
      if (nesting.empty()) Finish();
    }
    resuming = false;
    if (!Live()) Stop();
  }

  void Finish() {
    stopped = true;
    try {
      // Rethrows what escaped the outermost coroutine, so that it is logged here. A nested failure
      // is rethrown in the awaiting coroutine instead, which may catch it.
      root->await_resume();
    } catch (...) {
      LogCurrentException(where);
    }
  }

  void Stop() {
    stopped = true;
    // A coroutine frame must not be destroyed while it runs. A stop from inside only sets the
    // flag, and Resume calls Stop again once the coroutine has suspended.
    if (!resuming) root.reset();
  }

  Owner owner;
  Scheduler::Kind kind;
  std::source_location where;
  std::optional<Sequence> root;
  std::vector<Sequence::Handle> nesting;
  double wakeTime = 0;
  long long waitFrame = 0;
  bool waiting = false, resuming = false, stopped = false;
};

namespace {

// Sums of frame lengths miss round times by a rounding error, which must not cost a frame.
constexpr double kTimeTolerance = 1e-6;

std::vector<std::shared_ptr<RunningSequence>> sequences;

/// Visits by index, because a visit may start more sequences.
template <class Visit>
void ForEachSequence(Visit visit) {
  // The count is taken first, so sequences started during the pass are not visited in it. The list
  // may reallocate meanwhile, but the objects themselves do not move.
  for (size_t i = 0, count = sequences.size(); i < count; ++i) visit(*sequences[i]);
}

}  // namespace

SequenceHandle Scheduler::Start(Owner owner, Sequence sequence, Kind kind, std::source_location where) {
  const auto running = std::make_shared<RunningSequence>(std::move(owner), std::move(sequence), kind, where);
  sequences.push_back(running);
  running->Resume();
  return SequenceHandle(running);
}

void Scheduler::Stop(const Object* owner, Kind kind) {
  ForEachSequence([&](RunningSequence& running) {
    if (running.kind == kind && running.owner == owner) running.Stop();
  });
}

void Scheduler::Step() {
  const double now = Time::Now() + kTimeTolerance;
  const long long frame = Time::Frame();
  ForEachSequence([&](RunningSequence& running) {
    // The frame test makes even a zero-second wait last until a later frame.
    if (running.Live() && running.waitFrame < frame && running.wakeTime <= now) running.Resume();
  });
  DropOrphans();
}

void Scheduler::DropOrphans() {
  ForEachSequence([](RunningSequence& running) {
    if (!running.Live()) running.Stop();
  });
  std::erase_if(sequences, [](const auto& running) { return !running->root; });
}

void Sequence::await_suspend(Handle outer) const { outer.promise().running->Enter(handle); }

void Sequence::await_resume() const {
  if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
}

void Wait::await_suspend(Sequence::Handle waiting) const {
  RunningSequence& running = *waiting.promise().running;
  running.waiting = true;
  running.wakeTime = Time::Now() + seconds;
  running.waitFrame = Time::Frame();
}

Sequence WaitUntil(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

Sequence Animate(float duration, std::function<void(float)> step) {
  const double start = Time::Now();
  // A duration of 0 skips the loop and goes straight to step(1).
  while (Time::Now() - start + kTimeTolerance < duration) {
    step(static_cast<float>((Time::Now() - start) / duration));
    co_await NextFrame();
  }
  step(1);
}

SequenceHandle& SequenceHandle::operator=(SequenceHandle&& other) noexcept {
  Stop();
  running = std::move(other.running);
  return *this;
}

void SequenceHandle::Stop() noexcept {
  if (const auto held = running.lock()) held->Stop();
}

bool SequenceHandle::IsRunning() const {
  const auto held = running.lock();
  return held && held->Live();
}

}  // namespace engine
