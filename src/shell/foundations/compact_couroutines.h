#pragma once

#include "engine/sequence/sequence.h"

/// Two common shapes of sequence, for the caller to run.
class CompactCouroutines {
 public:
  using Execution = std::function<void(float)>;
  using Action = std::function<void()>;

  /// Waits, then calls `execute` with the elapsed fraction once a frame, last with exactly 1.
  static engine::Sequence StartCompactCouroutine(float startAfter, float duration, Execution execute,
                                                 Action onStart = {}, Action onEnd = {});
  static engine::Sequence ExecuteAfter(float duration, Action onEnd);
};
