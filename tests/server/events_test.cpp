#include "protocol/content_file.h"
#include "server/core/call.h"
#include "server/session.h"

namespace server {
namespace {

constexpr Time kWeek = 7 * kDay;

/// One schedule entry of a kind, with the smallest "data" that names it.
Json Entry(const char* name, Time start, Time lengthSeconds, Time everySeconds, Time announceSeconds) {
  const char* type = std::string_view(name) == "DevazerivEvuve" ? "ClickerGame" : "CocktailGame";
  return {{"name", name},
          {"start", start},
          {"length", lengthSeconds},
          {"every", everySeconds},
          {"announce", announceSeconds},
          {"startingTools", 4},
          {"data", {{"type", type}}}};
}

class EventsServer : public EmbeddedServerTest {
 protected:
  void Schedule(const Json& entries) { backend->SetSetting("/eventSchedule", entries.dump()); }
  Json Records() const { return player.Data().at("events"); }

  Session player = Guest();
};

TEST_F(EventsServer, RecordsCountDownToTheStartThenToTheEnd) {
  const Time start = now + 600 * kSecond;
  Schedule(Json::array({Entry("DevazerivEvuve", start, 3600, 0, 1200)}));
  Json record = Records().at(0);
  EXPECT_EQ(record.at("state"), 0);
  EXPECT_EQ(record.at("remainingTime"), 600);
  EXPECT_EQ(record.at("endTime"), (start + 3600 * kSecond) / kSecond);
  EXPECT_EQ(record.at("data").at("type"), "ClickerGame");

  now = start + 100 * kSecond;
  record = Records().at(0);
  EXPECT_EQ(record.at("state"), 1);
  EXPECT_EQ(record.at("remainingTime"), 3500);

  now = start + 3600 * kSecond;
  EXPECT_TRUE(Records().empty()) << "no ENDED record is sent";
  now = start - 1300 * kSecond;
  EXPECT_TRUE(Records().empty()) << "nothing before the announcement";
}

TEST_F(EventsServer, EachRunHasANewIdOfOneWidth) {
  const Time start = now - kWeek - kHour;
  Schedule(Json::array({Entry("DevazerivEvuve", start, 604800, 604800, 0)}));
  const std::string second = Records().at(0).at("id");
  now += kWeek;
  player = Guest();
  const std::string third = Records().at(0).at("id");
  EXPECT_EQ(second, "DevazerivEvuve-000001");
  EXPECT_EQ(third, "DevazerivEvuve-000002");
}

TEST_F(EventsServer, SendsOneRecordAKindAndNoMoreThanTheButtons) {
  Schedule(Json::array({Entry("DiradUzar", now - kHour, 7200, 0, 0),
                        Entry("DiradUzar", now - kHour, 7200, 0, 0),
                        Entry("DevazerivEvuve", now - kHour, 7200, 0, 0),
                        Entry("Unknown", now - kHour, 7200, 0, 0),
                        {{"name", "DevazerivEvuve"}}}));
  const Json records = Records();
  ASSERT_EQ(records.size(), 2);
  EXPECT_EQ(records.at(0).at("name"), "DiradUzar");
  EXPECT_EQ(records.at(1).at("name"), "DevazerivEvuve");

  Json wrongType = Entry("DevazerivEvuve", now - kHour, 7200, 0, 0);
  wrongType["data"]["type"] = "CocktailGame";
  Json numbered = wrongType;
  numbered["data"]["type"] = 7;
  numbered["name"] = 7;
  Schedule(Json::array({wrongType, numbered}));
  EXPECT_TRUE(Records().empty());
}

TEST_F(EventsServer, ProgressStartsWithEveryKeyAndIsStoredWhole) {
  Schedule(Json::array(
      {Entry("DevazerivEvuve", now - kHour, 7200, 0, 0), Entry("DiradUzar", now - kHour, 7200, 0, 0)}));
  EXPECT_EQ(player.Call("GetEventData", {{"id", "DevazerivEvuve-000000"}}),
            Json::parse(R"({"tool": 4, "round": 0, "tiles": [], "rewards": [], "isCompleted": false})"));
  EXPECT_EQ(player.Call("GetEventData", {{"id", "DiradUzar-000000"}}),
            Json::parse(R"({"tool": 4, "round": 0, "currentCocktail": 0, "cocktailProgress": [0, 0, 0],
                            "cocktailFill": [0, 0, 0], "isCompleted": false})"));

  const Json saved = {{"tool", 2}, {"round", 3}, {"tiles", {1}}, {"rewards", {9, 8}}, {"isCompleted", true}};
  player.Call("SaveEventData", {{"id", "DevazerivEvuve-000000"}, {"data", saved.dump()}});
  player.Call("SaveEventData", {{"id", "DevazerivEvuve-000000"}, {"data", R"({"tool": 1})"}});
  EXPECT_EQ(player.Call("GetEventData", {{"id", "DevazerivEvuve-000000"}}), Json::parse(R"({"tool": 1})"));
  EXPECT_EQ(Guest("device-2").Call("GetEventData", {{"id", "DevazerivEvuve-000000"}}).at("tool"), 4);

  player.Call("RemoveEvent", {{"id", "DevazerivEvuve-000000"}});
  EXPECT_EQ(player.Call("GetEventData", {{"id", "DevazerivEvuve-000000"}}).at("tool"), 4);

  player.Call("SaveEventData", {{"id", "DiradUzar-000000"}, {"data", R"({"tool": 9, "round": 1})"}});
  player.Call("ResetPlayerData");
  EXPECT_EQ(player.Call("GetEventData", {{"id", "DiradUzar-000000"}}).at("tool"), 4);
}

TEST_F(EventsServer, RefusesIdsNeverScheduledButTakesSavesJustAfterTheEnd) {
  const Time start = now - kHour;
  Schedule(Json::array({Entry("DevazerivEvuve", start, 7200, 0, 0)}));
  for (const char* id : {"", "DevazerivEvuve-000001", "DevazerivEvuve-1", "DiradUzar-000000", "../x"}) {
    EXPECT_NE(player.Try("SaveEventData", {{"id", id}, {"data", "{}"}}), Error::None) << id;
    EXPECT_NE(player.Try("GetEventData", {{"id", id}}), Error::None) << id;
  }
  EXPECT_EQ(player.Try("SaveEventData", {{"id", "DevazerivEvuve-000000"}, {"data", "[1]"}}),
            Error::BadRequest);
  EXPECT_EQ(player.Try("SaveEventData", {{"id", "DevazerivEvuve-000000"}, {"data", "{"}}), Error::BadRequest);

  now = start + 7200 * kSecond + kHour;
  EXPECT_EQ(player.Try("SaveEventData", {{"id", "DevazerivEvuve-000000"}, {"data", "{}"}}), Error::None);
  now += 2 * kDay;
  player = Guest();
  EXPECT_EQ(player.Try("SaveEventData", {{"id", "DevazerivEvuve-000000"}, {"data", "{}"}}), Error::Refused);
}

TEST_F(EventsServer, ContentIsSentWithItsDigestUnlessTheClientHasIt) {
  const Json first = player.Call("GetEventContent", {{"name", "DevazerivEvuve"}, {"digest", ""}});
  const std::optional<std::string> bytes = protocol::Base64Decode(first.at("content").get<std::string>());
  ASSERT_TRUE(bytes);
  EXPECT_EQ(first.at("size"), bytes->size());
  EXPECT_EQ(first.at("digest"), protocol::Sha256Hex(*bytes));

  const Json again =
      player.Call("GetEventContent", {{"name", "DevazerivEvuve"}, {"digest", first.at("digest")}});
  EXPECT_FALSE(again.contains("content"));
  EXPECT_EQ(again.at("digest"), first.at("digest"));
  for (const char* name : {"ClickerGame", "../server/settings", "DevazerivEvuve/../x"}) {
    EXPECT_EQ(player.Try("GetEventContent", {{"name", name}}), Error::ItemNotFound) << name;
  }
}

}  // namespace
}  // namespace server
