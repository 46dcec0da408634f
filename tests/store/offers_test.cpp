/*
 * Checks how offer entries from the server become packs that a popup can show. Read sends a JSON
 * value through its text form into ReadEntry, which gives an entry or nothing. The tests start
 * from one good group offer and one good single offer, and change copies of them to find the
 * border between a value that is forgiven and one that rejects the whole entry.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <tuple>

#include "backend/documents/network_data.h"
#include "store/offers/dynamic_offers.h"

namespace {

using Json = nlohmann::json;

constexpr std::size_t kPackSlots = 3;

// The two offers count powerups differently. In this group the number after the underscore counts
// and Amount does not: 2 + 3 = 5, in spite of the 40.
const Json kGroup = R"({"storeName": "trio", "assetBundle": "GroupOffer_Garden", "header": "Trio",
  "remainingTime": 60, "bannerIndex": 1,
  "items": [{"offerID": "a", "offerPercentageOff": "30%", "offerName": "Small",
             "offerItems": {"coins": 100, "flowers": 5, "eventItem": "eventTool_5",
                            "powerups": [{"ID": "singleDaub_2"}, {"ID": "coinBonus_3", "Amount": 40}]}},
            {"offerID": "b", "offerItems": {"coins": 0, "flowers": 0, "eventItem": "", "powerups": []}}]})"_json;
// Here Amount counts, 2 + 4 = 6, and the event item is a plain number instead of a text.
const Json kSingle = R"({"storeName": "chest", "assetBundle": "SingleOffer_Chest", "remainingTime": 30,
  "items": [{"offerID": "c", "offerPercentageOff": "50%",
             "offerItems": {"coins": 500, "flowers": 0, "eventItem": 3,
                            "powerups": [{"ID": "x", "Amount": 2}, {"ID": "y", "Amount": 4}]}}]})"_json;

std::optional<DynamicOffers::OfferEntry> Read(const Json& entry, std::size_t slots = kPackSlots) {
  // The slots are the most packs that the popup can hold.
  return DynamicOffers::ReadEntry(Networking::NetworkRequestData(entry.dump()), slots);
}

TEST(OfferEntries, CountBothKindsOfPacksAsTheyAreShown) {
  const auto group = Read(kGroup);
  // Stops the test here if nothing was read, since the lines below look inside the optional.
  ASSERT_TRUE(group);
  EXPECT_TRUE(group->group);
  EXPECT_EQ(group->bannerIndex, 1);
  ASSERT_EQ(group->packs.size(), 2);
  const DynamicOffers::OfferPack& first = group->packs[0];
  EXPECT_EQ(std::tie(first.id, first.coins, first.flowers, first.powerups, first.eventItem, first.title),
            std::make_tuple("a", 100, 5, 5, 5, "Small"));
  EXPECT_EQ(group->packs[1].eventItem, 0);

  const auto single = Read(kSingle);
  ASSERT_TRUE(single);
  EXPECT_FALSE(single->group);
  EXPECT_EQ(single->remainingTime, 30);
  EXPECT_EQ(std::tie(single->packs[0].powerups, single->packs[0].eventItem), std::make_tuple(6, 3));

  // A group's event item without a usable count becomes 0 and does not cost the entry, even with a
  // negative number as in tool_-2.
  for (const char* text : {"", "tool_x", "tool_-2", "many"}) {
    Json entry = kGroup;
    entry["items"][0]["offerItems"]["eventItem"] = text;
    EXPECT_EQ(Read(entry)->packs[0].eventItem, 0) << text;
  }
  Json bare = kGroup;
  // Digits alone, with no name and underscore before them, are a count too.
  bare["items"][0]["offerItems"]["eventItem"] = "7";
  EXPECT_EQ(Read(bare)->packs[0].eventItem, 7);
}

TEST(OfferEntries, ThatCannotBeShownWholeAreSkipped) {
  // Each row puts one value into a copy of a good offer, so a rejection can only come from that
  // value. Numbers sent as text are refused, and so is a banner index outside the two packs, which
  // are 0 and 1.
  const struct {
    const Json& base;
    const char* key;
    Json value;
  } damages[] = {
      {kGroup, "/remainingTime", "60"},
      {kGroup, "/bannerIndex", "1"},
      {kGroup, "/bannerIndex", 2},
      {kGroup, "/bannerIndex", -1},
      {kGroup, "/items/0/offerItems/coins", nullptr},
      {kGroup, "/items/0/offerItems/powerups/0/ID", "singleDaub_"},
      {kGroup, "/items/0/offerItems/powerups/0/ID", "singleDaub"},
      {kGroup, "/items/0/offerItems/powerups/0/ID", 7},
      {kSingle, "/items/1", kSingle["items"][0]},
      {kSingle, "/items", Json::array()},
      {kSingle, "/items/0/offerItems/eventItem", "3"},
      {kSingle, "/items/0/offerItems/flowers", "0"},
      {kSingle, "/items/0/offerItems/powerups/1/Amount", nullptr},
  };
  for (const auto& [base, key, value] : damages) {
    Json entry = base;
    // Writing through a pointer can also add: /items/1 gives the single offer a second pack, which
    // it may not have. A nullptr leaves the key in place with a null value.
    entry[Json::json_pointer(key)] = value;
    EXPECT_FALSE(Read(entry)) << key << " = " << value;
  }
  Json noTime = kSingle;
  noTime.erase("remainingTime");
  EXPECT_FALSE(Read(noTime));
  // The untouched group has two packs, so one slot is too few.
  EXPECT_FALSE(Read(kGroup, 1)) << "more packs than the popup holds";
  EXPECT_FALSE(Read(Json::array({1})));
}

TEST(OfferEntries, AMissingTextIsEmptyAndAnEndedOfferIsStillRead) {
  Json entry = kSingle;
  entry.erase("storeName");
  // Zero seconds left is still a valid number, unlike the missing time in the test above.
  entry["remainingTime"] = 0;
  const auto read = Read(entry);
  ASSERT_TRUE(read);
  // The id comes from storeName, so erasing that leaves it empty. The header and the pack's title
  // were never in this offer.
  EXPECT_EQ(read->id, "");
  EXPECT_EQ(read->header, "");
  EXPECT_EQ(read->packs[0].title, "");
}

TEST(OfferEntries, PowerupKeysSplitIntoIdAndCount) {
  using Split = std::optional<std::pair<std::string, int>>;
  // A key needs a name, exactly one underscore and a whole count above zero with nothing after it.
  // The last case has digits only, but 99999999999 is beyond a 32-bit int, and it must be refused
  // and not wrapped or cut.
  const std::pair<const char*, Split> cases[] = {
      {"singleDaub_3", Split({"singleDaub", 3})},
      {"a_1_2", std::nullopt},
      {"singleDaub_", std::nullopt},
      {"singleDaub", std::nullopt},
      {"_3", std::nullopt},
      {"singleDaub_0", std::nullopt},
      {"singleDaub_3x", std::nullopt},
      {"singleDaub_99999999999", std::nullopt},
  };
  for (const auto& [key, split] : cases) EXPECT_EQ(DynamicOffers::SplitPowerupKey(key), split) << key;
}

}  // namespace
