/*
 * Tests the catalogue exports in two ways: the builders are called directly with small sets,
 * prices or JSON texts, and the `plumvale` program is run with `--export` and its file compared
 * with the data that the game ships. Cards are listed set by set, commons before rares before
 * epics, and the tests find entries by that position. A refused cards' export gives no document
 * but a text saying why.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "backend/cosmetic_catalog.h"
#include "backend/documents/network_data.h"
#include "engine/system/files.h"
#include "meta/collectibles/album.h"
#include "server_support/child_process.h"
#include "server_support/temp_folder.h"
#include "tools/export/export_command.h"

namespace {

using tools::CardsToJson;
using tools::ExportCard;
using tools::ExportSet;

// Gives all the names one rarity and keeps their order, which decides their places in the
// catalogue.
std::vector<ExportCard> Cards(const char* rarity, std::initializer_list<const char*> names) {
  std::vector<ExportCard> cards;
  for (const char* name : names) cards.push_back({name, rarity});
  return cards;
}

TEST(CardCatalogue, NamesCardsByTheirNamesAndIndexesThemByRarity) {
  EXPECT_EQ(CardsToJson::GetId("Golden Tea Pot"), "golden_tea_pot");
  // Each space becomes its own underscore; runs are not merged.
  EXPECT_EQ(CardsToJson::GetId("Two  Spaces"), "two__spaces");
  const ExportSet first{.Set_Name = "Spring Blooms",
                        .CommonCards = Cards("Common", {"Golden Tea Pot", "Daisy"}),
                        .RareCards = Cards("Rare", {"Rose", "Lily", "Orchid"}),
                        .EpicCards = Cards("Epic", {"Lotus"})};
  const ExportSet second{.Set_Name = "Garden Party", .CommonCards = Cards("Common", {"Golden Tea Pot"})};
  const tools::ExportResult result =
      CardsToJson().Execute({{.ThemeName = "Garden", .Sets = {first, second}}});
  ASSERT_TRUE(result.document) << result.failure;
  const auto& entries = result.document->Catalog;
  ASSERT_EQ(entries.size(), 7U);
  EXPECT_EQ(entries[4].ItemId, "orchid");
  // The index counts rarity slots, not cards. Commons own 0 to 4, rares 5 to 7 and epics start at
  // 8, so Orchid, the third rare, gets 5 + 2 = 7 although it is the fifth entry. Lotus gets 8 in
  // the same way.
  EXPECT_EQ(entries[4].CustomData, R"({"index":7})");
  EXPECT_EQ(entries[4].ItemClass, "Rare");
  EXPECT_EQ(entries[5].CustomData, R"({"index":8})");
  // The name was already used in the first set, so the set's name is added in lower case, with its
  // space kept.
  EXPECT_EQ(entries[6].ItemId, "golden_tea_pot_garden party");
  // The display name is the set's and the description the theme's; the card's own name is left in
  // the id alone.
  EXPECT_EQ(entries[6].DisplayName, "Garden Party");
  EXPECT_EQ(entries[6].Description, "Garden");

  const nlohmann::json document = nlohmann::json::parse(result.document->ToJson());
  EXPECT_EQ(document["CatalogVersion"], "Cards");
  EXPECT_TRUE(document["DropTables"].empty());
  const nlohmann::json& card = document["Catalog"][0];
  EXPECT_EQ(card["IsStackable"], true);
  EXPECT_EQ(card["IsLimitedEdition"], false);
  EXPECT_EQ(card["VirtualCurrencyPrices"]["CN"], 0);
  // The backend reads the keys in their order.
  EXPECT_LT(result.document->ToJson().find("\"ItemId\""), result.document->ToJson().find("\"ItemClass\""));
}

TEST(CardCatalogue, EndsWithoutADocumentOnAnOverfullSetOrARepeatedId) {
  // The first three sets are one card over their limits of 5 commons, 3 rares and 2 epics. In the
  // last one, the second Cat can still be told apart by the set's name, but the third would get
  // that same id again.
  const struct {
    const char* what;
    ExportSet set;
  } kCases[] = {
      {"six commons", {.Set_Name = "Big", .CommonCards = Cards("Common", {"A", "B", "C", "D", "E", "F"})}},
      {"four rares", {.Set_Name = "Big", .RareCards = Cards("Rare", {"A", "B", "C", "D"})}},
      {"three epics", {.Set_Name = "Big", .EpicCards = Cards("Epic", {"A", "B", "C"})}},
      {"a third card of one name",
       {.Set_Name = "Twins", .CommonCards = Cards("Common", {"Cat", "Cat", "Cat"})}},
  };
  for (const auto& [what, set] : kCases) {
    const tools::ExportResult result = CardsToJson().Execute({{.ThemeName = "Theme", .Sets = {set}}});
    EXPECT_FALSE(result.document) << what;
    // The failure has to name the set, so that whoever keeps the album can find it.
    EXPECT_NE(result.failure.find(set.Set_Name), std::string::npos) << result.failure;
  }
  EXPECT_FALSE(tools::ExportCards("not json").document);
  // Two cards of one name in a set are still allowed, even with different rarities.
  EXPECT_TRUE(tools::ExportCards(R"({"themes": [{"name": "T", "sets": [{"name": "S", "cards": [
      {"name": "Cat", "rarity": "Common"}, {"name": "Cat", "rarity": "Rare"}]}]}]})")
                  .document);
  const tools::ExportResult overfull =
      tools::ExportCards(R"({"themes": [{"name": "T", "sets": [{"name": "Crowd", "cards": [
      {"name": "A", "rarity": "Epic"}, {"name": "B", "rarity": "Epic"}, {"name": "C", "rarity": "Epic"}]}]}]})");
  EXPECT_FALSE(overfull.document);
  EXPECT_NE(overfull.failure.find("Crowd"), std::string::npos);
}

TEST(AvatarCatalogue, ListsTheShopsAvatarsWithTheirPrices) {
  // One price per avatar. Ids count from 1, so the price at index 11 belongs to avatar_12.
  std::vector<int> prices(12, 250);
  prices[0] = 0;
  const tools::CatalogsData document = tools::AvatarsToJson::Execute(prices);
  ASSERT_EQ(document.Catalog.size(), 12U);
  EXPECT_EQ(document.Catalog.front().ItemId, "avatar_1");
  EXPECT_EQ(document.Catalog.back().ItemId, "avatar_12");
  EXPECT_EQ(document.Catalog.back().DisplayName, "Avatar 12");
  EXPECT_EQ(document.Catalog.back().VirtualCurrencyPrices, 250);
  EXPECT_FALSE(document.Catalog.back().IsStackable);
  EXPECT_EQ(document.Catalog.back().InitialLimitedEditionCount, 1);
}

TEST(ExportCommand, WritesTheShippedAvatarsAndRefusesWhatItCannotBuild) {
  const server_support::TempFolder folder;
  const std::string out = folder.Path() + "/avatars.json";
  server_support::ChildProcess avatars({"plumvale", "--export", "avatars", "--out", out});
  ASSERT_EQ(avatars.Finish(), 0) << avatars.Output();
  const nlohmann::json document = nlohmann::json::parse(engine::Files::Read(out).value_or(""));
  const auto& shop = Networking::CosmeticSlots(Networking::CosmeticKind::Avatar);
  // The sizes must agree before the loop, which uses the shop's slots as indices into the
  // document.
  ASSERT_EQ(document["Catalog"].size(), shop.size());
  for (size_t slot = 0; slot < shop.size(); ++slot) {
    EXPECT_EQ(document["Catalog"][slot]["ItemId"], shop[slot].ItemID);
    EXPECT_EQ(document["Catalog"][slot]["VirtualCurrencyPrices"]["CN"], shop[slot].price);
  }

  // An unknown kind has to end with exit code 1 and name the kinds that exist.
  server_support::ChildProcess posters({"plumvale", "--export", "posters"});
  EXPECT_EQ(posters.Finish(), 1);
  EXPECT_NE(posters.Output().find("--export wants cards or avatars"), std::string::npos) << posters.Output();

  server_support::ChildProcess cards(
      {"plumvale", "--export", "cards", "--out", folder.Path() + "/cards.json"});
  const int exitCode = cards.Finish();
  // The album ships with the game, so the cards' export always has something to write.
  const auto album = engine::Files::Read(engine::Files::Asset("data/album.json"));
  ASSERT_TRUE(album.has_value());
  ASSERT_EQ(exitCode, 0) << cards.Output();
  const nlohmann::json written =
      nlohmann::json::parse(engine::Files::Read(folder.Path() + "/cards.json").value());
  // Every card of the shipped album, set by set, commons first, under its set's and its theme's names.
  size_t entry = 0;
  for (const Theme& theme : ReadAlbum(Networking::NetworkRequestData(*album))) {
    for (const CardSet& set : theme.Sets) {
      // The same order of rarities as in the export, since rows are matched by position alone.
      for (const auto* cards : {&set.CommonCards, &set.RareCards, &set.EpicCards}) {
        for (const Card* card : *cards) {
          // Indexing a constant JSON array past its end is undefined, so a file with too few rows
          // must stop the test here.
          ASSERT_LT(entry, written["Catalog"].size());
          const nlohmann::json& row = written["Catalog"][entry++];
          // The export names each card as the album and the server's catalogue do.
          EXPECT_EQ(row["ItemId"], card->ItemID);
          // Holds as long as no card name in the shipped album repeats, because a repeated one
          // would carry its set's name as well.
          EXPECT_EQ(row["ItemId"], CardsToJson::GetId(card->Name));
          EXPECT_EQ(row["ItemClass"], RarityName(card->Rarity));
          EXPECT_EQ(row["DisplayName"], set.Set_Name);
          EXPECT_EQ(row["Description"], theme.ThemeName);
        }
      }
    }
  }
  // The loop finds missing rows; this finds surplus ones. The next check keeps an empty album from
  // passing without one comparison.
  EXPECT_EQ(entry, written["Catalog"].size());
  EXPECT_GT(entry, 0U);
}

}  // namespace
