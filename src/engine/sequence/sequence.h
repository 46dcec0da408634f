#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RunningSequence;

/// A timed coroutine. Calling its function only builds it: Component::Run starts it, or another sequence
/// awaits it. Its parameters go by value (Refs, not references), and it is never a capturing lambda.
class [[nodiscard]] Sequence {
 public:
  struct promise_type {
    RunningSequence* running = nullptr;
    std::exception_ptr failure;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence(Sequence&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  ~Sequence() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return false; }
  void await_suspend(Handle outer) const;
  void await_resume() const;

 private:
  friend struct RunningSequence;
  explicit Sequence(Handle handle) : handle(handle) {}

  Handle handle;
};

/// `co_await Wait(seconds)` waits that much game time, and at least until the next frame.
struct [[nodiscard]] Wait {
  explicit Wait(double seconds) : seconds(seconds) {}
  bool await_ready() const { return false; }
  void await_suspend(Sequence::Handle waiting) const;
  void await_resume() const {}

  double seconds;
};

inline Wait NextFrame() { return Wait(0); }

/// Ends as soon as the condition holds, which may be at once; it is tested once a frame.
Sequence WaitUntil(std::function<bool()> condition);

/// Calls `step` with the elapsed fraction, now and then once a frame, and last with exactly 1.
Sequence Animate(float duration, std::function<void(float)> step);

/// Refers to a started sequence or timer. Assigning to it stops the one it held; dropping it does not.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<RunningSequence> running) : running(std::move(running)) {}
  SequenceHandle(SequenceHandle&&) = default;
  SequenceHandle& operator=(SequenceHandle&& other) noexcept;

  /// Called from inside the sequence itself, it takes effect at the next co_await.
  void Stop() noexcept;
  bool IsRunning() const;
  /// A second handle to the same sequence.
  SequenceHandle Share() const { return SequenceHandle(running); }

 private:
  std::weak_ptr<RunningSequence> running;
};

}  // namespace engine
