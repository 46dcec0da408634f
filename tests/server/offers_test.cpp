/*
 * Checks which entries of the /offersShop setting reach a player through GetOnlineSettings, and
 * for how long. Offer stores the setting and then logs in, and Sent reads back the names with
 * their seconds left. At most one offer of each kind is chosen. The chosen ones share a single
 * end, keep their place until then and do not return before the next day. Entries with a damaged
 * part are left out whole, while event tools alone are blanked when no paw hunt is playing.
 */
#include <vector>

#include "server/session.h"

namespace server {
namespace {

// The group kind writes amounts into its ids, as in singleDaub_2 and eventTool_5, and needs a
// bannerIndex. The single kind below has a separate Amount and a plain number as eventItem. The
// damage tests rely on both being valid as they stand.
const Json kGroup = R"({"storeName": "trio", "assetBundle": "GroupOffer_Garden", "header": "Trio",
  "remainingTime": 7200, "bannerIndex": 0,
  "items": [{"offerID": "normal_offer_smallamount_1", "offerPercentageOff": "30%", "offerName": "A",
             "offerItems": {"coins": 100, "flowers": 5, "eventItem": "eventTool_5",
                            "powerups": [{"ID": "singleDaub_2"}]}}]})"_json;
const Json kSingle = R"({"storeName": "chest", "assetBundle": "SingleOffer_Chest", "header": "Chest",
  "remainingTime": 3600,
  "items": [{"offerID": "normal_offer_whale_1", "offerPercentageOff": "50%",
             "offerItems": {"coins": 500, "flowers": 0, "eventItem": 3,
                            "powerups": [{"ID": "coinBonus", "Amount": 2}]}}]})"_json;

using Offered = std::map<std::string, int>;

class Offers : public EmbeddedServerTest {
 protected:
  /// A player who logs in after the offers are set.
  void Offer(const Json& entries) {
    backend->SetSetting("/offersShop", entries.dump());
    player = Guest();
  }
  /// The sent offers, by name, with their seconds left.
  std::map<std::string, int> Sent() const {
    // The map loses the order and merges entries of the same name, so it suits only tests that
    // care about neither.
    std::map<std::string, int> sent;
    const Json settings = player.Call("GetOnlineSettings");
    for (const Json& entry : settings.at("offersShop"))
      sent[entry.at("storeName")] = entry.at("remainingTime");
    return sent;
  }

  // The first login is left to Offer, so that it already finds the offers in the settings.
  Session player = Stranger();
};

TEST_F(Offers, OneOfEachKindRunsToOneEndAndStaysAwayForTheRestOfThatDay) {
  Offer(Json::array({kGroup, kSingle}));
  // The group's own 7200 seconds are cut to the single offer's 3600, since both end together.
  EXPECT_EQ(Sent(), Offered({{"trio", 3600}, {"chest", 3600}}));
  now += kHour / 2;
  EXPECT_EQ(Sent(), Offered({{"trio", 1800}, {"chest", 1800}}));
  now += kHour / 2;
  EXPECT_EQ(Sent(), Offered());
  now += 12 * kHour;
  EXPECT_EQ(Sent(), Offered());
  // This is 25 hours after the first login, so a new day has begun and the full time runs again.
  now += 12 * kHour;
  player = Guest();
  EXPECT_EQ(Sent(), Offered({{"trio", 3600}, {"chest", 3600}}));
}

TEST_F(Offers, EveryLoginOfTheRunSendsTheOffersInTheSettingsOrder) {
  Offer(Json::array({kSingle, kGroup}));
  const auto names = [this] {
    const Json settings = player.Call("GetOnlineSettings");
    // A list is used here because the sorted map from Sent would hide a wrong order.
    std::vector<std::string> names;
    for (const Json& entry : settings.at("offersShop")) names.push_back(entry.at("storeName"));
    return names;
  };
  // The lobby gives the offers its slots in this order, so the first login must not differ from the next.
  EXPECT_EQ(names(), (std::vector<std::string>{"chest", "trio"}));
  EXPECT_EQ(names(), (std::vector<std::string>{"chest", "trio"}));
}

TEST_F(Offers, AtMostOneOfAKindIsChosenAndKeptForTheRun) {
  Json other = kSingle;
  other["storeName"] = "other";
  Offer(Json::array({kSingle, other, kSingle, other}));
  const auto first = Sent();
  ASSERT_EQ(first.size(), 1);
  for (int login = 0; login < 5; ++login) EXPECT_EQ(Sent().begin()->first, first.begin()->first);
}

TEST_F(Offers, EntriesThatCannotBeShownWholeAreNeverSent) {
  // Each pair is a path into the entry and the value put there, one damage at a time. Writing to
  // /items/1 appends a second item, which a single offer may not have.
  const std::vector<std::pair<std::string, Json>> damages = {
      {"/items/0/offerID", "coin_pack_1"},
      {"/remainingTime", 0},
      {"/remainingTime", "3600"},
      {"/assetBundle", nullptr},
      {"/items/0/offerItems/coins", -1},
      {"/items/0/offerItems/eventItem", "3"},
      {"/items/0/offerItems/powerups/0/Amount", 0},
      {"/items/0/offerItems/powerups/0/ID", "coin_Bonus"},
      {"/items/1", kSingle["items"][0]},
  };
  // The count runs on through both loops, so each case gets a new account that has no offers kept
  // from an earlier one.
  int devices = 0;
  for (const auto& [key, value] : damages) {
    Json damaged = kSingle;
    damaged[Json::json_pointer(key)] = value;
    // A null value means that the key is absent. Only the last part of the path is erased, from
    // the top level, so null works for keys such as /assetBundle but not for nested ones.
    if (value.is_null()) damaged.erase(Json::json_pointer(key).back());
    Offer(Json::array({damaged}));
    Session someone = Guest("single-" + std::to_string(++devices));
    EXPECT_TRUE(someone.Call("GetOnlineSettings").at("offersShop").empty()) << key << " = " << value;
  }
  // A group's powerup id needs both a name and a positive count, and its items may be neither none
  // nor four.
  const std::vector<std::pair<std::string, Json>> groupDamages = {
      {"/bannerIndex", 1},
      {"/bannerIndex", nullptr},
      {"/items/0/offerItems/powerups/0/ID", "singleDaub_"},
      {"/items/0/offerItems/powerups/0/ID", "singleDaub_0"},
      {"/items/0/offerItems/powerups/0/ID", "_2"},
      {"/items", Json::array()},
      {"/items",
       Json::array({kGroup["items"][0], kGroup["items"][0], kGroup["items"][0], kGroup["items"][0]})},
  };
  for (const auto& [key, value] : groupDamages) {
    Json damaged = kGroup;
    damaged[Json::json_pointer(key)] = value;
    if (value.is_null()) damaged.erase(Json::json_pointer(key).back());
    Offer(Json::array({damaged}));
    Session someone = Guest("group-" + std::to_string(++devices));
    EXPECT_TRUE(someone.Call("GetOnlineSettings").at("offersShop").empty()) << key << " = " << value;
  }
}

TEST_F(Offers, SettingsThatDropTheRunningOffersStartANewChoice) {
  Offer(Json::array({kSingle}));
  EXPECT_EQ(Sent(), Offered({{"chest", 3600}}));
  now += kHour / 2;
  EXPECT_EQ(Sent(), Offered({{"chest", 1800}}));
  // The replacement starts with its full 7200 seconds instead of taking over the 1800 that were
  // left, and no new login is needed.
  backend->SetSetting("/offersShop", Json::array({kGroup}).dump());
  EXPECT_EQ(Sent(), Offered({{"trio", 7200}}));
}

TEST_F(Offers, TheShortestEntrySetsTheEnd) {
  Json longer = kGroup;
  longer["remainingTime"] = 90'000;
  Offer(Json::array({longer, kSingle}));
  const Json sent = player.Call("GetOnlineSettings").at("offersShop");
  ASSERT_EQ(sent.size(), 2);
  for (const Json& entry : sent) EXPECT_EQ(entry.at("remainingTime"), 3600);
}

// Event tools are the paw hunt's, so an offer sends them only while one plays.
TEST_F(Offers, EventToolsAreSentOnlyWhileThePawHuntPlays) {
  const auto eventItems = [this] {
    std::vector<Json> items;
    const Json settings = player.Call("GetOnlineSettings");
    for (const Json& entry : settings.at("offersShop"))
      items.push_back(entry.at("/items/0/offerItems/eventItem"_json_pointer));
    return items;
  };
  // start is in milliseconds and length in seconds: the hunt began an hour ago and has an hour
  // left.
  const Json hunt = {{"name", "DevazerivEvuve"},
                     {"start", now - kHour},
                     {"length", 7200},
                     {"every", 0},
                     {"data", {{"type", "ClickerGame"}}}};
  const Json party = {{"name", "DiradUzar"},
                      {"start", now - kHour},
                      {"length", 7200},
                      {"every", 0},
                      {"data", {{"type", "CocktailGame"}}}};
  backend->SetSetting("/eventSchedule", Json::array({hunt, party}).dump());
  Offer(Json::array({kGroup, kSingle}));
  EXPECT_EQ(eventItems(), (std::vector<Json>{"eventTool_5", 3}));
  // Announced but not started, or only the cocktail party: none.
  Json later = hunt;
  later["start"] = now + kHour;
  later["announce"] = 7200;
  backend->SetSetting("/eventSchedule", Json::array({later, party}).dump());
  // The offers are still sent, and each blank keeps its kind's type: an empty string for the group
  // and 0 for the single offer.
  EXPECT_EQ(eventItems(), (std::vector<Json>{"", 0}));
  backend->SetSetting("/eventSchedule", Json::array({party}).dump());
  EXPECT_EQ(eventItems(), (std::vector<Json>{"", 0}));
}

TEST_F(Offers, SettingsOfAnyShapeSendNoOffer) {
  int devices = 0;
  for (const char* shop : {R"([{"items": 7}])", R"([{"remainingTime": 60, "assetBundle": 7}])"}) {
    backend->SetSetting("/offersShop", shop);
    EXPECT_TRUE(
        Guest("shape-" + std::to_string(++devices)).Call("GetOnlineSettings").at("offersShop").empty())
        << shop;
  }
}

}  // namespace
}  // namespace server
