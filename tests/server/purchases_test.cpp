/*
 * Checks purchases from signed receipt to saved goods. The fixture signs receipts with its own key
 * pair and gives the server the public half; ValidateReceipt then lists what was bought. Some
 * goods are only listed, for the game to credit, and stay listed until a save names the receipt's
 * order. Others the server credits itself, and they must not be paid twice when the same receipt
 * returns. That is why the tests validate one receipt repeatedly, with saves, reads or clock
 * changes in between. Coin purchases and timed boosters are covered too.
 */
#include <fmt/core.h>
#include <sodium.h>

#include <array>

#include "server/session.h"

namespace server {
namespace {

using Amounts = std::map<std::string, int>;

constexpr Time kMinute = 60'000;

class Purchases : public EmbeddedServerTest {
 protected:
  // The order matters: the settings must be in place before Guest creates the account, or it would
  // not start with 1500 coins and 30 flowers. For that reason player is assigned here and not
  // where it is declared.
  Purchases() {
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> publicKey{};
    crypto_sign_keypair(publicKey.data(), secretKey.data());
    backend->SetSetting("/receipts/publicKey", Json(Hex(publicKey)).dump());
    // With c and d alone in their groups, a draw gives them exact counts. The common draws are
    // split between a and b, so only their sum is known.
    backend->SetSetting("/activePowerupsGroups", R"({"commonPowerups": ["a", "b"], "superPowerups": ["c"],
                                                     "epicPowerups": ["d"], "ultimatePowerups": []})");
    backend->SetSetting("/newAccount", R"({"coins": 1500, "flowers": 30})");
    player = Guest();
  }

  template <std::size_t kSize>
  static std::string Hex(const std::array<unsigned char, kSize>& bytes) {
    // Two digits per byte and a closing zero, which sodium_bin2hex needs room for.
    std::array<char, 2 * kSize + 1> text{};
    return sodium_bin2hex(text.data(), text.size(), bytes.data(), kSize);
  }

  Json Receipt(const std::string& product, const Json& changes = Json::object()) {
    // Each receipt gets a new order id and so counts as a new purchase. To repeat a purchase, a
    // test must send the same receipt again.
    Json data = {{"orderId", std::to_string(++orders)},
                 {"packageName", "game.plumvale"},
                 {"productId", product},
                 {"purchaseState", 0}};
    // Changes go in before signing, so a receipt with a wrong package or state still has a valid
    // signature.
    data.update(changes);
    // The signature covers these exact bytes, so the same string must be both signed and sent.
    const std::string text = data.dump();
    std::array<unsigned char, crypto_sign_BYTES> signature{};
    crypto_sign_detached(signature.data(), nullptr, reinterpret_cast<const unsigned char*>(text.data()),
                         text.size(), secretKey.data());
    return {{"ReceiptJson", text},
            {"Signature", Hex(signature)},
            {"CurrencyCode", "USD"},
            {"PurchasePrice", 499}};
  }

  /// The listed ids, with their uses.
  static Amounts Uses(const Json& items) {
    // A 0 in the expected amounts means that the item is listed without a use count; it does not
    // mean that nothing was bought.
    Amounts uses;
    for (const Json& item : items) uses[item.at("ItemId")] = item.value("UsesIncrementedBy", 0);
    return uses;
  }
  Amounts Validate(const Json& receipt) const {
    return Uses(player.Call("ValidateReceipt", receipt).at("Fulfillments").at(0).at("FulfilledItems"));
  }
  Amounts Powerups() const {
    Amounts amounts;
    // The copy is needed: a reference into the temporary reply would dangle once the loop starts.
    for (const Json& entry : Json(player.Data().at("powerupsCollection")))
      amounts[entry.at("ID")] = entry.at("Amount");
    return amounts;
  }
  int BoosterMinutes() const {
    // expiration holds the seconds left, and an absent booster reads as 0 minutes.
    return player.Data().value("/booster/boosters/0/expiration"_json_pointer, 0) / 60;
  }

  std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secretKey{};
  int orders = 0;
  Session player;
};

TEST_F(Purchases, WhatTheGameCreditsIsOnlyListedAndListedAlikeAgain) {
  // Without powerups the bundle is pure currency, which the server leaves to the game to credit.
  backend->SetSetting("/shopBundles/beginnerBundle/bundlePowerups", "[]");
  const Amounts before = Powerups();
  EXPECT_EQ(Validate(Receipt("coin_pack_2")), Amounts({{"coin_pack_2", 0}}));
  EXPECT_EQ(Validate(Receipt("bundle_1")), Amounts({{"coins_5000", 0}, {"flowers_100", 0}}));

  const Json receipt = Receipt("powerups_25");
  const Amounts draw = Validate(receipt);
  EXPECT_EQ(draw.at("a") + draw.at("b"), 10);
  EXPECT_EQ(draw.at("c"), 8);
  EXPECT_EQ(draw.at("d"), 5);
  // The draw is random in appearance only once: the same receipt must list the same split of a and
  // b.
  EXPECT_EQ(Validate(receipt), draw);
  EXPECT_EQ(player.Balance(), 1500);
  EXPECT_EQ(Powerups(), before);
}

TEST_F(Purchases, WhatTheGameCreditsIsListedUntilASaveNamesItsOrder) {
  backend->SetSetting("/shopBundles/beginnerBundle/bundlePowerups", "[]");
  const Json receipt = Receipt("bundle_1", {{"orderId", "mine"}});
  const auto add = [](const Session& who, const char* currency, const Json& orders) {
    who.Call("AddCurrency", {{"Currency", currency}, {"Amount", 1}, {"Orders", orders}});
  };
  const auto isSaved = [this] { return player.Call("IsPurchaseSaved", {{"Order", "mine"}}).at("Saved"); };
  EXPECT_EQ(player.Call("ValidateReceipt", receipt).at("Saved"), false);
  // None of these three completes the order. The first names another order, the second comes from
  // another player, and the third settles only the coins. The flowers therefore stay listed. The
  // amount added plays no part, as 1 coin settles the 5000.
  add(player, "FL", Json::array({"another"}));
  add(Guest("device-2"), "FL", Json::array({"mine"}));
  add(player, "CN", Json::array({"mine"}));
  EXPECT_EQ(Validate(receipt), Amounts({{"flowers_100", 0}}));
  EXPECT_EQ(isSaved(), false);

  add(player, "FL", Json::array({"mine"}));
  EXPECT_EQ(isSaved(), true);
  EXPECT_EQ(player.Call("ValidateReceipt", receipt).at("Saved"), true);
  EXPECT_EQ(Validate(receipt), Amounts());
}

TEST_F(Purchases, ABundleIsCreditedOnceAndItsOverwrittenPowerupsAreOwedOnce) {
  const Json emptyCollection = {{"Data", "[]"}};
  const Amounts content = {{"singleDaub", 5}, {"coinBonus", 3}, {"giftBox", 2}};
  player.Call("SavePowerupsCollection", emptyCollection);
  const Json seen = Receipt("bundle_1");
  EXPECT_EQ(Validate(seen).size(), 5);
  // More than a check: this read lets the player see the powerups. The empty save that follows
  // then counts as the player's own doing, and nothing is owed.
  EXPECT_EQ(Powerups(), content);
  player.Call("SavePowerupsCollection", emptyCollection);
  EXPECT_EQ(Validate(seen), Amounts({{"bundle_1", 0}}));
  EXPECT_EQ(player.Balance(), 6500);

  const Json unseen = Receipt("bundle_1");
  Validate(unseen);
  // Nothing has read the player's data since the purchase, so this save overwrites powerups the
  // game never saw. The next validation gives them back, once.
  player.Call("SavePowerupsCollection", emptyCollection);
  EXPECT_EQ(Validate(unseen), content);
  EXPECT_EQ(Validate(unseen), Amounts({{"bundle_1", 0}}));
  EXPECT_EQ(Powerups(), content);
  // The starting 30 and 100 from each of the two bundles.
  EXPECT_EQ(player.Balance("FLOWERS"), 230);
}

TEST_F(Purchases, BadReceiptsGrantNothing) {
  Json altered = Receipt("bundle_1");
  // The added space leaves the JSON's meaning alone but no longer matches the signature.
  altered["ReceiptJson"] = altered["ReceiptJson"].get<std::string>() + " ";
  Json notSigned = Receipt("bundle_1");
  notSigned["Signature"] = "";
  const Json othersReceipt = Receipt("bundle_1");
  const Session other = Guest("device-2");
  other.Call("ValidateReceipt", othersReceipt);
  // The receipt stays used even after the account that used it has given up its device.
  other.Call("Unlink", {{"Provider", "device"}});

  // Refused covers receipts that fail a check. Internal covers correctly signed ones whose product
  // is not sold for money.
  const std::vector<std::pair<Json, Error>> cases = {
      {altered, Error::Refused},
      {notSigned, Error::Refused},
      {othersReceipt, Error::Refused},
      {Receipt("bundle_1", {{"packageName", "other"}}), Error::Refused},
      {Receipt("bundle_1", {{"purchaseState", 1}}), Error::Refused},
      {Receipt("coin_pack_6"), Error::Internal},
      {Receipt("beginner_powerups"), Error::Internal},
      {Receipt("auto_hint_free_30m"), Error::Internal}};
  for (const auto& [receipt, error] : cases)
    EXPECT_EQ(player.Try("ValidateReceipt", receipt), error) << receipt;
  EXPECT_EQ(player.Balance(), 1500);
  EXPECT_EQ(BoosterMinutes(), 0);
}

TEST_F(Purchases, OnlyPacksWithACoinPriceAreSoldForCoins) {
  Json order = {{"Catalog", "Main"}, {"ItemId", "beginner_powerups"}, {"Currency", "CN"}, {"Price", 1000}};
  EXPECT_EQ(Uses(player.Call("PurchaseItem", order).at("Items")).at("c"), 1);
  EXPECT_EQ(player.Balance(), 500);
  // The client's price of 0 does not make a pack free: without a coin price it cannot be found at
  // all.
  order.update({{"ItemId", "powerups_25"}, {"Price", 0}});
  EXPECT_EQ(player.Try("PurchaseItem", order), Error::ItemNotFound);
}

TEST_F(Purchases, BoostersExtendOneExpiryAndTheFreeOneComesOnceADay) {
  const Json freeItem = {{"Id", "auto_hint_free_30m"}, {"catalog", "Main"}};
  EXPECT_EQ(player.Call("GetCurrentTime").at("result"), "2027-01-15T08:00:00Z");
  const Json receipt = Receipt("auto_hint_60m");
  Validate(receipt);
  player.Call("RealPurchase", {{"Product", "auto_hint_60m"}});
  // At 08:10 the paid hour still runs until 09:00. The free 30 minutes extend that to 09:30, which
  // leaves 80 minutes. RealPurchase has added nothing.
  now += 10 * kMinute;
  EXPECT_EQ(player.Call("SavePlayerItem", freeItem).at("ItemGrantResults").at(0).at("Expiration"),
            "2027-01-15T09:30:00Z");
  EXPECT_EQ(BoosterMinutes(), 80);
  Validate(receipt);
  EXPECT_EQ(BoosterMinutes(), 80);
  EXPECT_EQ(player.Try("SavePlayerItem", freeItem), Error::Refused);
  EXPECT_EQ(player.Try("SavePlayerItem", {{"Id", "auto_hint_72h"}, {"catalog", "Main"}}),
            Error::ItemNotFound);

  // It is now 00:10 on the next date, so the booster has run out and the free one is available
  // again.
  now += 16 * kHour;
  EXPECT_FALSE(player.Data().contains("booster"));
  player.Call("SavePlayerItem", freeItem);
  EXPECT_EQ(BoosterMinutes(), 30);
}

TEST_F(Purchases, BoosterTimeThatRanOutUnseenIsGivenBackOnce) {
  const Json receipt = Receipt("auto_hint_60m");
  Validate(receipt);
  // The hour runs out without a single read of the player's data, so repeating the receipt grants
  // it anew. The read that follows uses up this second chance.
  now += 5 * kHour;
  EXPECT_EQ(BoosterMinutes(), 0);
  Validate(receipt);
  EXPECT_EQ(BoosterMinutes(), 60);
  Validate(receipt);
  EXPECT_EQ(BoosterMinutes(), 60);
}

TEST_F(Purchases, AnOfferListsItsContentOnceAndItsPowerupsComeOnlyWithTheMarkedAddition) {
  backend->SetSetting("/offersShop",
                      R"([{"storeName": "chest", "assetBundle": "SingleOffer", "remainingTime": 60,
    "items": [{"offerID": "normal_offer_whale_1", "offerItems": {"coins": 500, "flowers": 7, "eventItem": 3,
      "powerups": [{"ID": "a", "Amount": 2}, {"ID": "a", "Amount": 1}, {"ID": "c", "Amount": 4}]}}]}])");
  const Amounts before = Powerups();
  const Json receipt = Receipt("normal_offer_whale_1", {{"orderId", "offer"}});
  const Json answer = player.Call("ValidateReceipt", receipt);
  EXPECT_EQ(answer.at("Saved"), false);
  // The default settings run a paw hunt every week, which takes the event tools.
  EXPECT_EQ(Uses(answer.at("Fulfillments").at(0).at("FulfilledItems")),
            Amounts({{"coins_500", 0}, {"flowers_7", 0}, {"a_3", 0}, {"c_4", 0}, {"eventTool_3", 0}}));
  // An offer with powerups has its currency credited by the server, 1500 + 500 here, while the
  // powerups wait for the game to add them. The repeated receipt therefore lists only those.
  EXPECT_EQ(player.Balance(), 2000);
  EXPECT_EQ(player.Balance("FLOWERS"), 37);
  EXPECT_EQ(Powerups(), before);
  EXPECT_EQ(Validate(receipt), Amounts({{"a_3", 0}, {"c_4", 0}}));

  // The order id marks this addition as the delivery of the offer's powerups; after it the receipt
  // lists nothing.
  player.Call("ModifyPowerups", {{"Data", R"([{"ID": "a", "Amount": 3}, {"ID": "c", "Amount": 4}])"},
                                 {"Orders", Json::array({"offer"})}});
  EXPECT_EQ(player.Call("IsPurchaseSaved", {{"Order", "offer"}}).at("Saved"), true);
  EXPECT_EQ(Validate(receipt), Amounts());
  EXPECT_EQ(player.Balance(), 2000);
  EXPECT_EQ(Powerups().at("a"), before.contains("a") ? before.at("a") + 3 : 3);
}

TEST_F(Purchases, AnOfferOfCurrencyAloneIsLeftToTheGameAndAnUnknownOneIsNotGranted) {
  backend->SetSetting("/offersShop",
                      R"([{"storeName": "coins", "assetBundle": "SingleOffer", "remainingTime": 60,
    "items": [{"offerID": "normal_offer_whale_2", "offerItems": {"coins": 900, "flowers": 0, "eventItem": 0}}]}])");
  // Unlike the offer with powerups, this one leaves the balance at 1500.
  EXPECT_EQ(Validate(Receipt("normal_offer_whale_2")), Amounts({{"coins_900", 0}}));
  EXPECT_EQ(player.Balance(), 1500);
  EXPECT_EQ(player.Try("ValidateReceipt", Receipt("normal_offer_whale_3")), Error::Internal);
}

// The tools are added where the game keeps none of its own: the paw hunt's progress on the server, in the
// purchase's call. A receipt that comes again adds none, and a whole save from a copy made before the
// purchase gets them back.
TEST_F(Purchases, AnOffersEventToolsJoinThePawHuntsProgressOnce) {
  const std::string hunt = "DevazerivEvuve-000000";
  backend->SetSetting("/eventSchedule", Json::array({{{"name", "DevazerivEvuve"},
                                                      {"start", now - kHour},
                                                      {"length", 7200},
                                                      {"startingTools", 4},
                                                      {"data", {{"type", "ClickerGame"}}}}})
                                            .dump());
  backend->SetSetting("/offersShop",
                      R"([{"storeName": "paws", "assetBundle": "GroupOffer", "remainingTime": 60,
    "bannerIndex": 0, "items": [{"offerID": "event_offer_smallamount_2",
      "offerItems": {"coins": 1000, "flowers": 0, "eventItem": "eventTool_5", "powerups": []}}]}])");
  const auto progress = [&] { return player.Call("GetEventData", {{"id", hunt}}); };
  const auto save = [&](const Json& document) {
    player.Call("SaveEventData", {{"id", hunt}, {"data", document.dump()}});
  };
  const Json halfOpened = {
      {"tool", 2}, {"round", 1}, {"tiles", {1, 3}}, {"rewards", {8, 9, 8, 1}}, {"isCompleted", false}};
  save(halfOpened);

  const Json receipt = Receipt("event_offer_smallamount_2", {{"orderId", "paws"}});
  EXPECT_EQ(Validate(receipt), Amounts({{"coins_1000", 0}, {"eventTool_5", 0}}));
  Json expected = halfOpened;
  // The 2 saved tools and the 5 bought ones. The order is recorded in the progress itself.
  expected["tool"] = 7;
  expected["orders"] = {"paws"};
  EXPECT_EQ(progress(), expected);
  EXPECT_EQ(Validate(receipt), Amounts({{"coins_1000", 0}}));
  EXPECT_EQ(progress().at("tool"), 7);

  // This copy has no orders entry, which shows that it predates the purchase. Saving it with 1
  // tool gives 1 + 5 = 6.
  Json older = halfOpened;
  older["tool"] = 1;
  older["tiles"] = {1, 3, 0};
  save(older);
  EXPECT_EQ(progress().at("tool"), 6);
  // The server's own answer is saved back this time, so the 5 tools are not added again.
  save(progress());
  EXPECT_EQ(progress().at("tool"), 6);

  // Without a paw hunt playing the tools have nowhere to go: the offer sells the rest.
  backend->SetSetting("/eventSchedule", "[]");
  EXPECT_EQ(Validate(Receipt("event_offer_smallamount_2")), Amounts({{"coins_1000", 0}}));
}

// The server counts a group pack's tools as the game shows them.
TEST_F(Purchases, AGroupPacksEventToolsAreTheCountAfterTheUnderscore) {
  // A group pack's count must be text: "7" gives 7, but the number 5 gives none. The null case
  // leaves the key out. The test relies on the paw hunt of the default settings, without which no
  // tools would be listed.
  const std::vector<std::pair<Json, int>> cases = {
      {"eventTool_5", 5}, {"7", 7}, {"", 0}, {"eventTool_x", 0}, {"eventTool_-2", 0}, {5, 0}, {nullptr, 0}};
  for (const auto& [eventItem, tools] : cases) {
    Json entry = R"({"storeName": "paws", "assetBundle": "GroupOffer", "remainingTime": 60, "bannerIndex": 0,
      "items": [{"offerID": "event_offer_smallamount_2",
                 "offerItems": {"coins": 100, "flowers": 0, "powerups": []}}]})"_json;
    if (!eventItem.is_null()) entry["items"][0]["offerItems"]["eventItem"] = eventItem;
    backend->SetSetting("/offersShop", Json::array({entry}).dump());
    Amounts expected = {{"coins_100", 0}};
    // A count of 0 lists no tools at all, not an eventTool_0.
    if (tools > 0) expected[fmt::format("eventTool_{}", tools)] = 0;
    EXPECT_EQ(Validate(Receipt("event_offer_smallamount_2")), expected) << eventItem;
  }
}

}  // namespace
}  // namespace server
