/*
 * Answers `GetFriends` by treating the players who hold a link other than a device link as friends
 * of one another.
 */
#include "server/features/features.h"
#include "server/features/identities.h"

namespace server {
namespace {

constexpr int kMaxFriends = 100;

// A caller who has only device links gets an empty list, since the EXISTS test then fails for
// every row. Otherwise the latest logins come first, ids settle ties, and the list stops at
// `kMaxFriends`.
Json GetFriends(Call& call) {
  const auto rows = call.db.Query(
      "SELECT id, display_name, level FROM players "
      "WHERE EXISTS (SELECT 1 FROM links WHERE player = ?1 AND provider != ?2) "
      "AND id != ?1 AND id IN (SELECT player FROM links WHERE provider != ?2) "
      "ORDER BY login_at DESC, id LIMIT ?3",
      {call.player, kDeviceProvider, kMaxFriends});
  Json friends = Json::array();
  for (const Row& row : rows) {
    const Json level = {{"Name", "Level"}, {"Value", row.Int(2)}};
    friends.push_back(
        {{"PlayerId", row.Text(0)}, {"DisplayName", row.Text(1)}, {"Statistics", Json::array({level})}});
  }
  return {{"Friends", friends}};
}

}  // namespace

void AddFriends(FunctionTable& table) { table.functions["GetFriends"] = {GetFriends}; }

}  // namespace server
