#include "meta/quests/quest.h"

#include <fmt/core.h>

#include "backend/documents/network_data.h"
#include "engine/system/enum_name.h"
#include "engine/system/log.h"

namespace {

SessionRewardTypes RewardNamed(const std::string& name) {
  constexpr auto kLast = SessionRewardTypes::EventItems;
  for (int index = 0; index <= static_cast<int>(kLast); ++index) {
    if (EnumName<kLast>(SessionRewardTypes(index)) == name) return SessionRewardTypes(index);
  }
  return SessionRewardTypes::Coins;
}

}  // namespace

std::vector<Quest> ReadQuests(const std::vector<Networking::NetworkData>& list) {
  std::vector<Quest> quests;
  for (const auto& entry : list) {
    Quest quest{entry.GetString("id").value_or(""), RewardNamed(entry.GetString("RewardType").value_or(""))};
    for (const auto& range : entry.Children("QuestRange")) {
      quest.questRanges.push_back({range.GetInt("UntilLevel").value_or(0),
                                   range.GetInt("RequiredAmount").value_or(0),
                                   range.GetInt("RewardAmount").value_or(0)});
      engine::Log::Info(fmt::format("Quest {}: {}", quest.QuestID, range.JSON()));
    }
    quests.push_back(std::move(quest));
  }
  return quests;
}
