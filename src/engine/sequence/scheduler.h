#pragma once

#include <source_location>

#include "engine/scene/ref.h"
#include "engine/sequence/sequence.h"

namespace engine {

/// Steps every started sequence. Game code goes through Component::Run and Component::Invoke.
class Scheduler {
 public:
  /// What a sequence is for, which decides what stops it besides the end of its owner.
  enum class Kind { Sequence, Timer, Tween };

  /// Runs the sequence to its first wait.
  static SequenceHandle Start(Owner owner, Sequence sequence, Kind kind,
                              std::source_location where = std::source_location::current());
  static void Stop(const Object* owner, Kind kind);
  /// Resumes the sequences that are due, in the order they were started.
  static void Step();
  /// Frees the sequences whose owners are about to be freed.
  static void DropOrphans();
};

}  // namespace engine
