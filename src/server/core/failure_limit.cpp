/*
 * Each key has a count of failures and a time until which it is blocked; a record older than the
 * rule's memory counts as absent even before it is erased.
 */
#include "server/core/failure_limit.h"

#include <algorithm>

namespace server {
namespace {

constexpr std::size_t kPruneAbove = 10'000;

}  // namespace

Time FailureLimit::WaitFor(const std::string& key, Time now) const {
  const std::scoped_lock lock(mutex);
  const auto found = records.find(key);
  if (found == records.end() || found->second.last + rule.memory <= now) return 0;
  return std::max<Time>(0, found->second.blockedUntil - now);
}

void FailureLimit::Fail(const std::string& key, Time now) {
  const std::scoped_lock lock(mutex);
  if (records.size() >= kPruneAbove) Prune(now);
  Record& record = records[key];
  if (record.last + rule.memory <= now) record = {};
  record.failures += 1;
  record.last = now;
  const int beyond = record.failures - rule.freeFailures;
  if (beyond <= 0) return;
  Time wait = rule.firstWait;
  // With the default rule the sixth failure waits 1,000 ms, the seventh 2,000 and the eighth
  // 4,000. Doubling ends once the limit is reached, so it cannot overflow; 512,000 becomes
  // 1,024,000 and is cut to 600,000.
  for (int i = 1; i < beyond && wait < rule.longestWait; ++i) wait *= 2;
  record.blockedUntil = now + std::min(wait, rule.longestWait);
}

void FailureLimit::Forget(const std::string& key) {
  const std::scoped_lock lock(mutex);
  records.erase(key);
}

void FailureLimit::Prune(Time now) {
  std::erase_if(records, [&](const auto& entry) {
    return entry.second.last + rule.memory <= now && entry.second.blockedUntil <= now;
  });
}

}  // namespace server
