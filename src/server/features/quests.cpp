/*
 * Stores quest and mission progress as one document per kind and writes them into the account
 * data. Daily and weekly quests share a merge by id, while global and mission progress are
 * replaced whole. RollMission stands apart from these: it works on the settings' JSON and touches
 * no player.
 */
#include <array>
#include <ctime>

#include "server/features/features.h"
#include "server/features/missions.h"

namespace server {
namespace {

constexpr const char* kDailyQuests = "questsData";
constexpr const char* kWeeklyQuests = "weeklyQuestsData";
constexpr const char* kGlobalProgress = "questGlobalRewardProgress";
constexpr const char* kMissionProgress = "missionProgress";
/// A list holds a few pools' worth of quests; more is not a game's save.
constexpr std::size_t kMostQuests = 256;
constexpr int kMostGlobalProgress = 100;

/// Takes each record of the body over the stored one of its id, and keeps the others: a batch names only the
/// quests that changed since the last one.
Json MergeQuests(Call& call, const char* document) {
  const Json body = call.params.EmbeddedObject("Data");
  Json stored = call.Load(document);
  for (const auto& [id, record] : body.items()) {
    if (id.empty() || id.size() > kMaxNameBytes) RejectField("Data", "an object whose keys are quest ids");
    if (!record.is_object()) RejectField("Data", "an object of quest records");
    stored[id] = record;
  }
  // Counted after the merge, so records that replace known ids take no extra room: 250 stored and
  // 10 sent, 4 of them known, make 256 and pass. Nothing has been saved yet when a check rejects
  // the batch.
  if (stored.size() > kMostQuests) RejectField("Data", "a save of at most 256 quests");
  if (!body.empty()) call.Save(document, stored);
  return {};
}

Json SaveAllDailyQuests(Call& call) { return MergeQuests(call, kDailyQuests); }
Json SaveAllWeeklyQuests(Call& call) { return MergeQuests(call, kWeeklyQuests); }

Json SaveQuestGlobalRewardProgress(Call& call) {
  call.Save(kGlobalProgress, {{"progress", call.params.Int("Progress", 0, kMostGlobalProgress)}});
  return {};
}

Json SaveMissionProgress(Call& call) {
  call.Save(kMissionProgress,
            {{"missionID", call.params.Name("ID")}, {"progress", call.params.EmbeddedObject("Data")}});
  return {};
}

void WriteQuests(Call& call, Json& data) {
  data[kDailyQuests] = call.Load(kDailyQuests);
  data[kWeeklyQuests] = call.Load(kWeeklyQuests);
  const Json global = call.Load(kGlobalProgress);
  // Unwraps the stored object, so the account data holds the bare number; the key is left out
  // until progress has been saved.
  if (global.contains("progress")) data[kGlobalProgress] = global["progress"];
  if (Json mission = call.Load(kMissionProgress); !mission.empty())
    data[kMissionProgress] = std::move(mission);
}

// Formats in UTC, so the text does not depend on the time zone of the machine.
std::string MissionDate(Time time) {
  const std::time_t seconds = time / kSecond;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  std::array<char, 32> text{};
  return {text.data(), std::strftime(text.data(), text.size(), "%d/%m/%Y %H:%M:%S", &utc)};
}

}  // namespace

// Changes the settings in place and builds on the id it finds there, so a second call on the same
// JSON would add a second suffix. A mission without a positive whole periodDays is left as it is.
void RollMission(Time now, Json& settings) {
  if (!settings.contains("mission") || !settings["mission"].is_object()) return;
  Json& mission = settings["mission"];
  const auto periodDays = mission.find("periodDays");
  if (periodDays == mission.end() || !periodDays->is_number_integer() || periodDays->get<Time>() <= 0) return;
  const Time length = periodDays->get<Time>() * kDay;
  // Whole division numbers the periods from 1970: with 7 days, day 20000 falls in period 2857,
  // which began on day 19999 and ends as day 20006 starts.
  const Time period = now / length;
  const auto base = mission.find("missionID");
  const std::string prefix =
      base != mission.end() && base->is_string() ? base->get<std::string>() : "mission";
  mission["missionID"] = prefix + "-" + std::to_string(period);
  mission["missionEndDate"] = MissionDate((period + 1) * length);
}

void AddQuests(FunctionTable& table) {
  table.functions["SaveAllDailyQuests"] = {SaveAllDailyQuests};
  table.functions["SaveAllWeeklyQuests"] = {SaveAllWeeklyQuests};
  table.functions["SaveQuestGlobalRewardProgress"] = {SaveQuestGlobalRewardProgress};
  table.functions["SaveMissionProgress"] = {SaveMissionProgress};
  table.accountSections.emplace_back(WriteQuests);
}

}  // namespace server
