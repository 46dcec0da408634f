#pragma once

#include <functional>

#include "engine/sequence/sequence.h"

/// Two common shapes of sequence. Each only builds the sequence; the caller runs it on a component of its
/// own, with which it stops.
class CompactCouroutines {
 public:
  /// Is given the elapsed fraction of the sequence.
  using Execution = std::function<void(float)>;
  using Action = std::function<void()>;

  /// Waits `startAfter` seconds (a frame at least), calls `onStart`, then `execute` with the elapsed fraction
  /// now and once a frame, last with exactly 1, and then `onEnd`. A duration of 0 calls `execute(1)` at once.
  static engine::Sequence StartCompactCouroutine(float startAfter, float duration, Execution execute,
                                                 Action onStart = {}, Action onEnd = {});
  /// Waits `duration` seconds of game time, then calls `onEnd`.
  static engine::Sequence ExecuteAfter(float duration, Action onEnd);
};
