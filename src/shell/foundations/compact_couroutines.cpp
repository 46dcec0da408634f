/*
 * Runs callbacks around waits taken from Yielders; each sequence holds its callbacks by value, so
 * they outlive the call that made it.
 */
#include "shell/foundations/compact_couroutines.h"

#include <utility>

#include "shell/foundations/yielders.h"

engine::Sequence CompactCouroutines::StartCompactCouroutine(float startAfter, float duration,
                                                            Execution execute, Action onStart, Action onEnd) {
  co_await Yielders::GetWaitForSeconds(startAfter);
  if (onStart) onStart();
  co_await engine::Animate(duration, std::move(execute));
  if (onEnd) onEnd();
}

engine::Sequence CompactCouroutines::ExecuteAfter(float duration, Action onEnd) {
  co_await Yielders::GetWaitForSeconds(duration);
  // Must not be empty: unlike the actions above, it is called unchecked.
  onEnd();
}
