/*
 * Reads the matchmaker settings into a list of search attempts, keeping their order. A missing
 * list gives an empty result.
 */
#include "multiplayer/matchmaking_params.h"

#include "backend/documents/network_data.h"

std::vector<MatchmakingParams> ReadMatchmakingParams(const Networking::NetworkData& settings) {
  std::vector<MatchmakingParams> sets;
  const auto entries = settings.GetDataList("matchMakingParams");
  if (!entries) return sets;
  for (const Networking::NetworkData& entry : *entries) {
    const auto minCount = entry.GetInt("minUserCount");
    const auto maxCount = entry.GetInt("maxUserCount");
    const auto queueTime = entry.GetFloat("queueTime");
    const auto properties = entry.GetDataList("stringProperties");
    if (!minCount || !maxCount || !queueTime || !properties) break;
    MatchmakingParams set;
    set.minUserCount = *minCount;
    set.maxUserCount = *maxCount;
    set.queueTime = *queueTime;
    // Seeded before the configured pairs, so the key exists even when they lack it, and a
    // configured "roomID" replaces the blank.
    set.stringProperties["roomID"] = "";
    for (const Networking::NetworkData& pair : *properties) {
      // A repeated key keeps its last value.
      set.stringProperties[pair.GetString("key").value_or("")] = pair.GetString("value").value_or("");
    }
    sets.push_back(std::move(set));
  }
  return sets;
}
