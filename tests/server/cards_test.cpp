/*
 * Checks buying card packs and saving the album against the running server. The tests buy packs
 * with PurchaseItem, look up the drawn cards in the catalogue file that the server's defaults
 * contain, and compare rarity, theme, price and balance. Draws are random, so the checks rest on
 * the rules of a pack, or on a setting that forces new or known cards. The last test follows a
 * saved album from the form the game sends to the form it reads back.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include <fstream>
#include <map>
#include <set>

#include "session.h"

namespace server {
namespace {

class Cards : public EmbeddedServerTest {
 protected:
  static Json Pack(const std::string& item, const char* currency, int price) {
    return {{"Catalog", "Cards"}, {"ItemId", item}, {"Currency", currency}, {"Price", price}};
  }

  struct Entry {
    std::string rarity;
    int deck = 0;
  };
  /// The rarity and theme of each card of the catalogue, by id.
  std::map<std::string, Entry> Rarities() const {
    // The expected values come from the catalogue itself, so a change to the cards needs no change
    // here. Entries of other classes, which are not cards, are skipped.
    std::map<std::string, Entry> rarities;
    std::ifstream file(server_support::DefaultsDir() + "/cards.json");
    const Json catalog = Json::parse(file);
    for (const Json& entry : catalog["Catalog"]) {
      if (entry["ItemClass"] == "Card") rarities[entry["ItemId"]] = {entry["Rarity"], entry["Deck"]};
    }
    return rarities;
  }

  // A card drawn twice is one entry with a higher number of uses, so the drawn cards are the sum
  // of the uses, not the number of entries.
  static int Count(const Json& items) {
    int count = 0;
    for (const Json& item : items) count += item["UsesIncrementedBy"].get<int>();
    return count;
  }
};

TEST_F(Cards, ABoughtPackTakesItsPriceOnceAndDrawsFiveCardsOfItsTheme) {
  const Session session = Guest();
  const int coins = session.Balance();
  const Json items = session.Call("PurchaseItem", Pack("garden_common_bundle", "CN", 800))["Items"];
  EXPECT_EQ(session.Balance(), coins - 800);
  EXPECT_EQ(Count(items), 5);
  const auto rarities = Rarities();
  for (const Json& item : items) EXPECT_EQ(rarities.at(item["ItemId"]).deck, 0) << item;
  // The last slot of a common pack is rare or epic.
  EXPECT_NE(rarities.at(items.back()["ItemId"]).rarity, "Common");
  // The drawn cards are the player's at once, in the album the game reads.
  const Json album = session.Data()["cardsData"];
  int collected = 0;
  for (const auto& [key, set] : album["decks"]["deck0"]["sets"].items()) {
    for (const Json& card : set["cardsList"]) collected += card.get<int>();
  }
  // The album marks a card as owned once, however often it was drawn. The sum therefore equals the
  // number of different cards, which may be below five.
  EXPECT_EQ(collected, static_cast<int>(items.size()));
}

TEST_F(Cards, FreeBundlesCostNothingInEitherCurrencyAndPricesAreTheServers) {
  const Session session = Guest();
  const int coins = session.Balance();
  const int flowers = session.Balance("FLOWERS");
  EXPECT_EQ(Count(session.Call("PurchaseItem", Pack("garden_common_bundle_free", "CN", 0))["Items"]), 5);
  EXPECT_EQ(Count(session.Call("PurchaseItem", Pack("garden_rare_bundle_free", "FL", 0))["Items"]), 5);
  EXPECT_EQ(session.Balance(), coins);
  EXPECT_EQ(session.Balance("FLOWERS"), flowers);
  // The price the client sends is only compared with the server's: too little is refused, and so
  // is the wrong price in the other currency.
  EXPECT_EQ(session.Try("PurchaseItem", Pack("garden_rare_bundle", "FL", 1)), Error::WrongPrice);
  EXPECT_EQ(session.Try("PurchaseItem", Pack("garden_rare_bundle", "CN", 40)), Error::WrongPrice);
  EXPECT_EQ(session.Try("PurchaseItem", Pack("garden_legend_bundle", "CN", 0)), Error::ItemNotFound);
  // Here the price is right, but a new account holds just 30 flowers, so the purchase gets past
  // the price check and fails on the balance.
  EXPECT_EQ(session.Try("PurchaseItem", Pack("garden_epic_bundle", "FL", 90)), Error::InsufficientFunds);
}

TEST_F(Cards, AFreeBundleTakesNoCurrencyThatTheCatalogueDoesNotKnow) {
  const Session session = Guest();
  SQLite::Database store(dataDir + "/server.db");
  const auto rows = [&] {
    // The statement ends with the lambda, which closes its read before the server has to write
    // again.
    SQLite::Statement count(store, "SELECT COUNT(*) FROM balances WHERE player = ?");
    count.bind(1, session.id);
    count.executeStep();
    return count.getColumn(0).getInt();
  };
  const int before = rows();
  // Currency codes are matched exactly, in capitals. A price of 0 must not let an unknown one
  // through, or it could leave a row in balances.
  for (const char* currency : {"XX", "cn", "COINS", ""}) {
    EXPECT_EQ(session.Try("PurchaseItem", Pack("garden_common_bundle_free", currency, 0)), Error::BadRequest)
        << currency;
  }
  EXPECT_EQ(rows(), before);
}

TEST_F(Cards, AnEpicPackEndsWithARareAndAnEpicCard) {
  const Session session = Guest();
  const auto rarities = Rarities();
  for (int pack = 0; pack < 4; ++pack) {
    const Json items = session.Call("PurchaseItem", Pack("seaside_epic_bundle_free", "CN", 0))["Items"];
    std::multiset<std::string> drawn;
    for (const Json& item : items) {
      // Each use is counted separately, so two copies of one common card fill two of the three
      // common places.
      for (int use = 0; use < item["UsesIncrementedBy"]; ++use)
        drawn.insert(rarities.at(item["ItemId"]).rarity);
    }
    EXPECT_EQ(drawn.count("Common"), 3);
    EXPECT_EQ(drawn.count("Rare"), 1);
    EXPECT_EQ(drawn.count("Epic"), 1);
  }
}

TEST_F(Cards, NewCardsComeFirstAndACardDrawnTwiceIsOneEntry) {
  // At 100 a draw prefers cards the player does not own yet, as long as there are some. 3 packs of
  // 4 commons need 12 of the 15, so no repeat is forced.
  backend->SetSetting("/collectiblesSettings/newPercentage", "100");
  const Session session = Guest();
  std::set<std::string> seen;
  // Fifteen commons in three sets: three packs of four commons each never repeat one.
  for (int pack = 0; pack < 3; ++pack) {
    const Json items = session.Call("PurchaseItem", Pack("garden_common_bundle_free", "CN", 0))["Items"];
    for (const Json& item : items) {
      EXPECT_EQ(item["UsesIncrementedBy"], 1);
      EXPECT_TRUE(seen.insert(item["ItemId"].get<std::string>()).second) << item;
    }
  }
  // At -1 no draw asks for a new card, so commons have to come from those already collected.
  backend->SetSetting("/collectiblesSettings/newPercentage", "-1");
  const Json items = session.Call("PurchaseItem", Pack("garden_common_bundle_free", "CN", 0))["Items"];
  const auto rarities = Rarities();
  std::set<std::string> ids;
  for (const Json& item : items) {
    const auto id = item["ItemId"].get<std::string>();
    // Only commons are checked. The last slot may be of a rarity that the first three packs did
    // not bring, and then there is no known card to repeat.
    if (rarities.at(id).rarity == "Common") EXPECT_TRUE(seen.contains(id)) << item;
    EXPECT_TRUE(ids.insert(id).second) << "listed twice: " << item;
  }
  EXPECT_EQ(Count(items), 5);
}

TEST_F(Cards, TheSavedAlbumComesBackAsDecksAndSetsByIndex) {
  const Session session = Guest();
  EXPECT_FALSE(session.Data().contains("cardsData"));
  // The game sends decks and sets as lists with an index in each. The second set has index 2 with
  // no set 1 before it, so position and index differ. Empty lists are written as Json::array()
  // because empty braces would not make one.
  const Json save = {{"duplicatePoints", 35},
                     {"packs", {{"common", 2}, {"rare", 0}, {"epic", 1}}},
                     {"updatedDecks",
                      {{{"deckIndex", 0},
                        {"updatedSets",
                         {{{"setIndex", 0}, {"cardsList", {1, 0, 1}}, {"rewardClaimed", true}},
                          {{"setIndex", 2}, {"cardsList", Json::array()}, {"rewardClaimed", false}}}},
                        {"rewardClaimed", false}},
                       {{"deckIndex", 1}, {"updatedSets", Json::array()}, {"rewardClaimed", true}}}}};
  session.Call("SaveCardsProgress", {{"Data", save.dump()}});
  const Json album = session.Data()["cardsData"];
  EXPECT_EQ(album["duplicatePoints"], 35);
  // The extra parentheses keep the macro from taking the commas inside the braces as its own.
  EXPECT_EQ(album["packs"], (Json{{"common", 2}, {"rare", 0}, {"epic", 1}}));
  EXPECT_EQ(album["decks"]["deck0"]["sets"]["set0"],
            (Json{{"cardsList", {1, 0, 1}}, {"rewardClaimed", true}}));
  EXPECT_TRUE(album["decks"]["deck0"]["sets"].contains("set2"));
  EXPECT_EQ(album["decks"]["deck1"]["rewardClaimed"], true);

  for (
      const char* broken :
      {R"({"packs": {}, "updatedDecks": []})",
       R"({"duplicatePoints": 1, "packs": {}, "updatedDecks": [{"deckIndex": 500, "updatedSets": []}]})",
       R"({"duplicatePoints": 1, "packs": {}, "updatedDecks": [{"deckIndex": 0, "updatedSets": [{"setIndex": 0}]}]})",
       "[1, 2]"}) {
    EXPECT_EQ(session.Try("SaveCardsProgress", {{"Data", broken}}), Error::BadRequest) << broken;
  }
  // A refused save must leave nothing behind, not even the parts that could be read, so the album
  // still equals the one saved before.
  EXPECT_EQ(session.Data()["cardsData"], album);
  session.Call("ResetPlayerData");
  EXPECT_FALSE(session.Data().contains("cardsData"));
}

}  // namespace
}  // namespace server
