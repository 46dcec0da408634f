#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

#include "server/server.h"

namespace server {

/// Counts failed attempts by key, such as a name or an address. The first few are free; each one after them
/// makes the next attempt wait, twice as long as the one before, up to a limit. A key that has been quiet
/// for a while is forgotten. Any thread may use it; it keeps nothing on disk.
class FailureLimit {
 public:
  struct Rule {
    int freeFailures = 5;
    Time firstWait = 1'000;
    Time longestWait = 600'000;
    /// How long after its last failure a key is forgotten.
    Time memory = 3'600'000;
  };

  explicit FailureLimit(Rule rule) : rule(rule) {}

  /// How long an attempt under that key must still wait; 0 when it may go ahead.
  Time WaitFor(const std::string& key, Time now) const;
  void Fail(const std::string& key, Time now);
  void Forget(const std::string& key);

 private:
  struct Record {
    int failures = 0;
    Time last = 0;
    Time blockedUntil = 0;
  };

  /// Forgets the quiet keys once there are many, so that made-up keys cannot fill the memory.
  void Prune(Time now);

  const Rule rule;
  mutable std::mutex mutex;
  std::unordered_map<std::string, Record> records;
};

}  // namespace server
