#pragma once

#include <string>
#include <utility>
#include <vector>

#include "shell/foundations/singleton_behaviour.h"

/// Uploads lifetime totals, one save a batch, in the order in which they were reached.
class TrackedManager final : public Quorin::SingletonBehaviour<TrackedManager> {
 public:
  /// One batch: upload keys and their totals.
  using TrackedItem = std::vector<std::pair<std::string, int>>;

  void Add(const std::string& id, int value) { Add({{id, value}}); }
  void Add(TrackedItem pairs);
  /// True when every batch has been answered.
  bool IsIdle() const { return unanswered == 0; }

 private:
  int unanswered = 0;
};
