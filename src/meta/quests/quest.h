#pragma once

#include <string>
#include <vector>

#include "bingo/round/session_rewards.h"

namespace Networking {
class NetworkData;
}

/// What a quest asks and pays, by the player's level.
struct Quest {
  struct QuestRange {
    int UntilLevel = 0;
    int RequiredAmount = 0;
    int RewardAmount = 0;
  };

  std::string QuestID;
  SessionRewardTypes RewardType = SessionRewardTypes::Coins;
  std::vector<QuestRange> questRanges;
};

/// Reads the backend's list of quests. An unknown kind of reward is taken as coins.
std::vector<Quest> ReadQuests(const std::vector<Networking::NetworkData>& list);
