/*
 * Parses a small JSON album, changes it through the album functions and compares the resulting
 * locks, totals and save records with worked values. Parsing links each card to its set and each
 * set to its theme by address, so the tests change the themes in place and check these links again
 * after progress is applied. Saved progress overwrites what was collected before, and save records
 * are then made from the same themes. The last test leaves the small album aside and compares the
 * shipped album with the server's card catalogue, entry by entry.
 */
#include "meta/collectibles/album.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "backend/documents/network_data.h"
#include "engine/system/files.h"

namespace {

using Json = nlohmann::json;
using Networking::NetworkRequestData;

/// Two themes of two sets of five cards: three common, one rare, one epic each.
std::vector<Theme> SmallAlbum() {
  // The size is read before the card is added, so ids run from 0 to 4 in the first set and from 5
  // to 9 in the second. The last card of the second theme is t1_9, and no id repeats.
  Json themes = Json::array();
  for (int theme = 0; theme < 2; ++theme) {
    Json sets = Json::array();
    for (int set = 0; set < 2; ++set) {
      Json cards = Json::array();
      for (const char* rarity : {"Common", "Common", "Common", "Rare", "Epic"}) {
        cards.push_back({{"id", "t" + std::to_string(theme) + "_" + std::to_string(set * 5 + cards.size())},
                         {"rarity", rarity}});
      }
      sets.push_back({{"name", "set"}, {"cards", cards}});
    }
    themes.push_back({{"itemId", "t" + std::to_string(theme)}, {"sets", sets}});
  }
  return ReadAlbum(NetworkRequestData(Json{{"themes", themes}}.dump()));
}

// Marks the first cards of the set and leaves the others as they are, so a smaller count does not
// take cards away. A count beyond the set's size throws through at().
void Collect(CardSet& set, int count) {
  for (int k = 0; k < count; ++k) set.CardsInSet.at(k).collected = true;
}

// The links are compared by address: they must point into the vector that the caller holds, not at
// a temporary album from the reading.
TEST(Album, RarityListsComeFromTheCardsAndOnlyTheFirstThemeStartsOpen) {
  std::vector<Theme> themes = SmallAlbum();
  const CardSet& set = themes[1].Sets[1];
  EXPECT_EQ(set.CommonCards.size(), 3);
  EXPECT_EQ(set.RareCards.size(), 1);
  EXPECT_EQ(set.EpicCards.size(), 1);
  EXPECT_EQ(set.EpicCards[0]->Set, &set);
  EXPECT_EQ(set.MyTheme, &themes[1]);
  EXPECT_FALSE(themes[0].locked);
  EXPECT_TRUE(themes[1].locked);
  EXPECT_EQ(LatestUnlockedTheme(themes), &themes[0]);

  // Claiming only sets a flag on the theme; the update call is what opens the theme after it.
  themes[0].rewardClaimed = true;
  UpdateThemesLockedState(themes);
  EXPECT_FALSE(themes[1].locked);
  EXPECT_EQ(LatestUnlockedTheme(themes), &themes[1]);
  // The second theme is still open at this point, yet nothing is found: an open theme behind a
  // locked first one does not count.
  themes[0].locked = true;
  EXPECT_EQ(LatestUnlockedTheme(themes), nullptr);
}

// The album holds 2 themes of 2 sets of 5 cards, which gives the totals of 20 cards, 4 sets and 2
// themes.
TEST(Album, TotalsCountCardsCompleteSetsAndCompleteThemes) {
  std::vector<Theme> themes = SmallAlbum();
  Collect(themes[0].Sets[0], 5);
  Collect(themes[0].Sets[1], 5);
  EXPECT_EQ(CountAlbum(themes).cards, "10/20");
  EXPECT_EQ(CountAlbum(themes).sets, "2/4");
  EXPECT_EQ(CountAlbum(themes).themes, "1/2");
  // Taking one card away leaves 9 in the first theme, so with 10 in the second the count is 19.
  // The missing card also costs one set and one theme.
  themes[0].Sets[1].CardsInSet[4].collected = false;
  Collect(themes[1].Sets[0], 5);
  Collect(themes[1].Sets[1], 5);
  EXPECT_EQ(CountAlbum(themes).cards, "19/20");
  EXPECT_EQ(CountAlbum(themes).sets, "3/4");
  EXPECT_EQ(CountAlbum(themes).themes, "1/2");
  EXPECT_EQ(DuplicateFill(50, 100), 0.5F);
  // A target of zero or less gives an empty bar instead of a division by zero or a negative fill.
  EXPECT_EQ(DuplicateFill(5, 0), 0);
  EXPECT_EQ(DuplicateFill(5, -3), 0);
}

TEST(Album, TheSavedAlbumIsAppliedAndDamageReadsAsNothing) {
  std::vector<Theme> themes = SmallAlbum();
  // The document below has no deck1, so this claim can survive only if a missing deck leaves it
  // alone.
  themes[1].rewardClaimed = true;
  const AlbumCounts counts = ApplyProgress(NetworkRequestData(R"({
      "duplicatePoints": 35, "packs": {"common": 2, "epic": 1},
      "decks": {"deck0": {"rewardClaimed": true, "sets": {
          "set0": {"cardsList": [1, 2, 0, 1, 1, 1, 1], "rewardClaimed": true},
          "set1": {"cardsList": [1]}}}}})"),
                                           themes);
  EXPECT_EQ(counts.duplicatePoints, 35);
  EXPECT_EQ(counts.commonPacks, 2);
  // The document names no rare packs, and a missing kind counts as none.
  EXPECT_EQ(counts.rarePacks, 0);
  EXPECT_EQ(counts.epicPacks, 1);
  EXPECT_TRUE(themes[0].rewardClaimed);
  // 2 is not collected, entries beyond the set are ignored, and a short list leaves the rest uncollected.
  EXPECT_EQ(themes[0].Sets[0].CollectedCardsCount(), 3);
  EXPECT_TRUE(themes[0].Sets[0].RewardClaimed());
  EXPECT_EQ(themes[0].Sets[1].CollectedCardsCount(), 1);
  EXPECT_FALSE(themes[0].Sets[1].RewardClaimed());
  // A deck that is missing clears its sets and keeps its claim.
  EXPECT_EQ(themes[1].Sets[0].CollectedCardsCount(), 0);
  EXPECT_TRUE(themes[1].rewardClaimed);
  // The save holds every theme and set, each card as 1 or 0.
  const std::vector<DeckData> saved = SaveRecords(themes);
  ASSERT_EQ(saved.size(), 2);
  // The list is written from the cards' flags, so the 2 that was read comes back as 0 and the two
  // surplus entries are gone.
  EXPECT_EQ(saved[0].updatedSets[0].cardsList, (std::vector<int>{1, 0, 0, 1, 1}));
  EXPECT_TRUE(saved[0].updatedSets[0].rewardClaimed);
  EXPECT_EQ(saved[1].updatedSets[1].setIndex, 1);
  EXPECT_TRUE(saved[1].rewardClaimed);

  // Each document breaks a different level: the list, the packs, the sets, single entries or the
  // whole group of decks. The last one is valid but empty.
  for (
      const char* damaged :
      {R"({"duplicatePoints": "many", "packs": [1], "decks": {"deck0": {"sets": {"set0": {"cardsList": "1,1"}}}}})",
       R"({"packs": {"common": -4.5}, "decks": {"deck0": {"rewardClaimed": 1, "sets": []}}})",
       R"({"decks": {"deck0": {"sets": {"set0": {"cardsList": [1, "x", null]}, "set1": 7}}}})",
       R"({"decks": 3})", "{}"}) {
    std::vector<Theme> fresh = SmallAlbum();
    // The set starts complete, so a count below 5 afterwards proves that damaged progress replaces
    // the old state and does not leave it standing.
    Collect(fresh[0].Sets[0], 5);
    const AlbumCounts read = ApplyProgress(NetworkRequestData(damaged), fresh);
    EXPECT_GE(read.duplicatePoints, 0) << damaged;
    EXPECT_LT(fresh[0].Sets[0].CollectedCardsCount(), 5) << damaged;
    // Applying progress must not move or replace sets and cards without renewing their links,
    // since pointers to the old places would dangle.
    for (const Theme& theme : fresh) {
      for (const CardSet& set : theme.Sets) {
        EXPECT_EQ(set.MyTheme, &theme) << damaged;
        for (const Card& card : set.CardsInSet) EXPECT_EQ(card.Set, &set) << damaged;
      }
    }
  }
}

TEST(Album, TheShippedAlbumMatchesTheServersCatalogue) {
  const auto read = [](const char* name) {
    return Json::parse(engine::Files::Read(engine::Files::Asset(name)).value());
  };
  const Json album = read("data/album.json");
  std::map<std::string, Json> catalogue;
  const Json catalogueFile = read("server/cards.json");
  // Entries are keyed by id, so at() below throws and fails the test when an album card or theme
  // is missing from the catalogue.
  for (const Json& entry : catalogueFile["Catalog"]) catalogue[entry["ItemId"].get<std::string>()] = entry;

  std::set<std::size_t> setCounts;
  for (std::size_t deck = 0; deck < album["themes"].size(); ++deck) {
    const Json& theme = album["themes"][deck];
    EXPECT_EQ(catalogue.at(theme["itemId"].get<std::string>())["Deck"], deck);
    setCounts.insert(theme["sets"].size());
    // Declared inside the loop, so ids are compared only within one theme.
    std::set<std::string> ids;
    for (std::size_t set = 0; set < theme["sets"].size(); ++set) {
      std::map<std::string, int> rarities;
      const Json& cards = theme["sets"][set]["cards"];
      for (std::size_t slot = 0; slot < cards.size(); ++slot) {
        const std::string id = cards[slot]["id"];
        EXPECT_TRUE(ids.insert(id).second) << id;
        // The search covers the whole id, so a marker in the middle is refused as well as one at
        // the start.
        for (const char* marker : {"coins_", "flowers_", "eventTool_"})
          EXPECT_EQ(id.find(marker), std::string::npos) << id;
        ++rarities[cards[slot]["rarity"].get<std::string>()];
        const Json& entry = catalogue.at(id);
        EXPECT_EQ(entry["Deck"], deck) << id;
        EXPECT_EQ(entry["Set"], set) << id;
        EXPECT_EQ(entry["Slot"], slot) << id;
        EXPECT_EQ(entry["Rarity"], cards[slot]["rarity"]) << id;
        // The empty default makes a missing name or info fail in the same way as an empty one.
        EXPECT_FALSE(cards[slot].value("name", "").empty() || cards[slot].value("info", "").empty()) << id;
      }
      // Whole maps are compared, so an unknown rarity fails too, even if the three expected counts
      // are right.
      EXPECT_EQ(rarities, (std::map<std::string, int>{{"Common", 5}, {"Epic", 2}, {"Rare", 3}}));
    }
  }
  EXPECT_GE(album["themes"].size(), 2);
  // The set keeps distinct sizes only, so a single element means that the themes agree.
  EXPECT_EQ(setCounts.size(), 1) << "every theme has as many sets";
}

}  // namespace
