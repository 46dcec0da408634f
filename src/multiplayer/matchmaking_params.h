#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Networking {
class NetworkData;
}

/// One way of asking the matchmaker for a match, tried for `queueTime` seconds before the next.
struct MatchmakingParams {
  std::string query = "*";
  int minUserCount = 2;
  int maxUserCount = 2;
  /// "roomID" always, then the configured pairs.
  std::map<std::string, std::string> stringProperties;
  std::optional<std::map<std::string, double>> numericProperties;
  float queueTime = 10;
};

/// The sets of "matchMakingParams", in order; an entry that lacks one of its keys ends the list there.
std::vector<MatchmakingParams> ReadMatchmakingParams(const Networking::NetworkData& settings);
