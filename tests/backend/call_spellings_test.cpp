/*
 * Checks that both backend clients spell only calls that the shared table holds. TableCalls
 * includes the table with macros that turn each entry into an insertion, and the test looks up
 * each client's names in that set.
 */
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "backend/live/play_fab_network.h"
#include "backend/older/gs_network.h"

namespace {

/// Every call of the backend's table, by name.
std::set<std::string_view> TableCalls() {
  std::set<std::string_view> calls;
// The name becomes a string literal, which lives as long as the program, so the set may hold
// views.
#define NETWORK_CALL(answer, name, ...) calls.insert(#name);
#define NETWORK_OWN_CALL(answer, name, ...) calls.insert(#name);
#include "backend/network_calls.inc"
#undef NETWORK_CALL
#undef NETWORK_OWN_CALL
  return calls;
}

TEST(CallSpellings, EveryClientSpellsOnlyCallsOfTheTable) {
  const std::set<std::string_view> calls = TableCalls();
  // Guards against a table that expanded to little or nothing.
  ASSERT_GT(calls.size(), 50U);
  for (const auto& [client, spelled] : {std::pair{"live", Networking::PlayFabNetwork::SpelledCalls()},
                                        std::pair{"older", Networking::GSNetwork::SpelledCalls()}}) {
    EXPECT_FALSE(spelled.empty()) << client;
    for (const std::string_view call : spelled) EXPECT_TRUE(calls.contains(call)) << client << ": " << call;
  }
}

}  // namespace
