/*
 * Sends quest and mission saves to an in-process server and reads the result back from the account
 * data or the online settings. Records travel as JSON text inside the JSON parameters, so a test
 * can also send text that is no list of records. Each test starts with its own server and one
 * guest, logged in before the body runs.
 */
#include "server/session.h"

namespace server {
namespace {

std::string Body(const Json& document) { return document.dump(); }

class QuestsServer : public EmbeddedServerTest {
 protected:
  // Body makes a string of the records and Call then dumps the parameters around it, so the server
  // gets JSON within JSON. Call expects success, so refusals go through Try instead.
  void Save(const char* call, const Json& records) const { player.Call(call, {{"Data", Body(records)}}); }
  Json Record(int amount, bool claimed = false, bool fresh = false) const {
    return {{"currentAmount", amount}, {"curRange", 0}, {"claimed", claimed}, {"fresh", fresh}};
  }

  Session player = Guest();
};

TEST_F(QuestsServer, SavesMergeByIdInTheOrderSentAndKeepFreshAsSent) {
  Save("SaveAllDailyQuests", {{"daubs", Record(0, false, true)}, {"rounds", Record(0, false, true)}});
  // Leaves out "rounds", which must survive: a save merges by id and does not replace the list.
  // The empty object further down likewise removes nothing.
  Save("SaveAllDailyQuests", {{"daubs", Record(4)}});
  Save("SaveAllDailyQuests", {{"daubs", Record(5, true)}});
  Save("SaveAllDailyQuests", Json::object());
  Save("SaveAllWeeklyQuests", {{"bingos", Record(2)}});
  const Json data = player.Data();
  EXPECT_EQ(data.at("questsData"), Json({{"daubs", Record(5, true)}, {"rounds", Record(0, false, true)}}));
  EXPECT_EQ(data.at("weeklyQuestsData"), Json({{"bingos", Record(2)}}));
  // Missing until the first save, unlike questsData, which is there as an empty object from the
  // start.
  EXPECT_FALSE(data.contains("questGlobalRewardProgress"));

  player.Call("SaveQuestGlobalRewardProgress", {{"Progress", 7}});
  player.Call("SaveQuestGlobalRewardProgress", {{"Progress", 8}});
  // The later value replaces the earlier one: 8, not 15.
  EXPECT_EQ(player.Data().at("questGlobalRewardProgress"), 8);
}

TEST_F(QuestsServer, RefusesWhatIsNotAListOfRecords) {
  for (const std::string& data :
       {std::string("[]"), std::string(R"({"daubs": 3})"), std::string("not json")}) {
    EXPECT_EQ(player.Try("SaveAllDailyQuests", {{"Data", data}}), Error::BadRequest) << data;
  }
  EXPECT_EQ(player.Try("SaveQuestGlobalRewardProgress", {{"Progress", 101}}), Error::BadRequest);
  EXPECT_EQ(player.Try("SaveMissionProgress", {{"ID", ""}, {"Data", "{}"}}), Error::BadRequest);
  EXPECT_EQ(player.Data().at("questsData"), Json::object());
}

TEST_F(QuestsServer, MissionProgressReturnsTheLastBodyUnderItsIdAndTheResetClearsEverything) {
  const Json first = {
      {"itemsCollectedCount", {1, 2}}, {"rewardClaimed", false}, {"mileStonesCollected", {0}}};
  const Json second = {
      {"itemsCollectedCount", {3, 2}}, {"rewardClaimed", false}, {"mileStonesCollected", {1}}};
  EXPECT_FALSE(player.Data().contains("missionProgress"));
  player.Call("SaveMissionProgress", {{"ID", "harvest-1"}, {"Data", Body(first)}});
  player.Call("SaveMissionProgress", {{"ID", "harvest-2"}, {"Data", Body(second)}});
  EXPECT_EQ(player.Data().at("missionProgress"), Json({{"missionID", "harvest-2"}, {"progress", second}}));

  Save("SaveAllDailyQuests", {{"daubs", Record(4)}});
  player.Call("SaveQuestGlobalRewardProgress", {{"Progress", 3}});
  // The reset keeps the login: the same ticket still reads the data below.
  player.Call("ResetPlayerData");
  const Json data = player.Data();
  EXPECT_FALSE(data.contains("missionProgress"));
  EXPECT_FALSE(data.contains("questGlobalRewardProgress"));
  EXPECT_EQ(data.at("questsData"), Json::object());
}

TEST_F(QuestsServer, TheMissionRollsItsIdAndEndDateTogetherEachPeriod) {
  const auto mission = [this] { return Guest().Call("GetOnlineSettings").at("mission"); };
  // The default clock stands 1094400000 ms before the end of the 1488th period of 14 days.
  const Json first = mission();
  // 1'800'000'000'000 ms divided by the 1'209'600'000 ms of 14 days gives 1488 whole periods, with
  // 115'200'000 ms of the next gone by.
  EXPECT_EQ(first.at("missionID"), "garden-harvest-1488");
  EXPECT_EQ(first.at("missionEndDate"), "28/01/2027 00:00:00");
  EXPECT_TRUE(first.at("assetBundleVersion").is_number_integer());
  // One millisecond before the end nothing changes; at the end itself the next period begins, and
  // its date lies 14 days later.
  now += 1'094'400'000 - 1;
  EXPECT_EQ(mission(), first);
  ++now;
  EXPECT_EQ(mission().at("missionID"), "garden-harvest-1489");
  EXPECT_EQ(mission().at("missionEndDate"), "11/02/2027 00:00:00");

  // Without a period, the operator's id and date stand as written.
  backend->SetSetting("/mission/periodDays", "null");
  EXPECT_EQ(mission().at("missionID"), "garden-harvest");
  EXPECT_EQ(mission().at("missionEndDate"), "01/01/2030 00:00:00");
}

}  // namespace
}  // namespace server
