#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "shell/foundations/singleton_behaviour.h"

/// Uploads lifetime totals one batch at a time, each once the one before has been answered.
class TrackedManager final : public Quorin::SingletonBehaviour<TrackedManager> {
 public:
  /// One batch: upload keys and their totals.
  using TrackedItem = std::vector<std::pair<std::string, int>>;

  void Add(const std::string& id, int value) { Add({{id, value}}); }
  void Add(TrackedItem pairs);
  /// Forgets the batches that have not been sent yet.
  void DropWaiting();
  bool IsIdle() const { return queue.empty(); }

 private:
  void Awake() override;
  void Execute(const TrackedItem& item);
  void OnExecuted();
  void SendTheRest();

  /// The first batch is the one being sent.
  std::deque<TrackedItem> queue;
};
