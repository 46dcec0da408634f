/*
 * Drives NetworkManager through the rig as a logged-in guest and compares the request bodies that
 * reach the server, or the answers built from scripted replies, with literal values. A test fills
 * `script` and `faults` before the call they should affect, then issues it through `Do`, or
 * directly with an `Awaited` when the timing of the answer matters. `Sent` then gives the recorded
 * bodies under the server's name for the call. The last test uses no client and compares the
 * cosmetic tables with the server's catalogue file.
 */
#include "backend/backend_rig.h"
#include "backend/cosmetic_catalog.h"
#include "backend/online_game_settings.h"
#include "engine/system/files.h"
#include "platform/store/store_purchase.h"

namespace Networking {
namespace {

using M = NetworkManager;
using Json = NetworkRequestData;
using Items = std::vector<std::pair<std::string, int>>;

class LiveClient : public BackendRig {
 protected:
  // The guest session exists before a test body runs, so replies and faults scripted there don't
  // disturb the login.
  void SetUp() override {
    Launch();
    LogInAsGuest();
  }
};

TEST_F(LiveClient, LaterFeaturesCallsCarryTheirKeys) {
  const Json data(R"({"n":1})");
  M& backend = Backend();
  backend.SaveAllDailyQuests(data);
  backend.SaveMissionProgress("m", data);
  backend.SaveEventData("e", data);
  backend.RemoveEventData("e");
  backend.SavePlayerItem("i", "Main");
  backend.ReadAndClaimAllMessages({"a", "b"});
  backend.SubmitToDailyLeaderboard(5, 1, 2, "-");
  backend.TakenFlowersReward(3, 10);
  // A document passed as `data` travels as text inside a string, hence the escaped quotes. The
  // comparison is exact, so the order of keys and their case count: "Data", "data", "ID", "id" and
  // "Id" are all in use.
  const std::pair<const char*, const char*> expected[] = {
      {"SaveAllDailyQuests", R"({"Data":"{\"n\":1}"})"},
      {"SaveMissionProgress", R"({"ID":"m","Data":"{\"n\":1}"})"},
      {"SaveEventData", R"({"id":"e","data":"{\"n\":1}"})"},
      {"RemoveEvent", R"({"id":"e"})"},
      {"SavePlayerItem", R"({"Id":"i","catalog":"Main"})"},
      {"ReadAndClaimAllMessages", R"({"IDs":["a","b"]})"},
      {"SubmitToDailyLeaderboard", R"({"Score":5,"Avatar":1,"Frame":2,"CustomAvatarURL":"-"})"},
      {"TakenFlowersReward", R"({"FlowersTaken":3,"MinutesToFillOneFlower":10})"},
  };
  // `at(0)` throws when nothing was sent under that name, which fails the test rather than reading
  // past the end.
  for (const auto& [call, body] : expected) EXPECT_EQ(Sent(call).at(0).JSON(), body);
}

TEST_F(LiveClient, CallsGoUnderTheServersNamesAndKeys) {
  const Json data(R"({"n":1})");
  Do(&M::ChangeUserDetails, "Ada");
  Do(&M::SavePlayerCustomAvatar, "https://plumvale.test/a.png");
  Do(&M::SavePlayerSource, "ad");
  Do(&M::ClaimMessage, "gift");
  Do(&M::RegisterPushNotification, "push");
  Do(&M::WriteServerData, "Won", data);
  Do(&M::GetLevelMaxXPAndRewards, 3);
  Do(&M::SaveTrackedData, data);
  // The two documents are joined into one JSON array, and that array is sent as a single string.
  Do(&M::ModifyPowerups, std::vector{data, data});
  Do(&M::ReadMessage, "m");
  Do(&M::SaveHOGProgress, 4, data);
  // The left column is the server's name, which often differs from the method's: ClaimMessage goes
  // out as UnlockContainer. WritePlayerEvent nests its document as an object under "Body", while
  // the other calls here send theirs as a string.
  const std::pair<const char*, const char*> expected[] = {
      {"SetDisplayName", R"({"DisplayName":"Ada"})"},
      {"SetAvatarUrl", R"({"Url":"https://plumvale.test/a.png"})"},
      {"AddTags", R"({"tag":"ad"})"},
      {"UnlockContainer", R"({"ItemInstanceId":"gift"})"},
      {"RegisterPushToken", R"({"Token":"push"})"},
      {"WritePlayerEvent", R"({"EventName":"Won","Body":{"n":1}})"},
      {"GetLevelMaxXPAndRewards", R"({"Level":3})"},
      {"SaveTrackedData", R"({"Data":"{\"n\":1}"})"},
      {"ModifyPowerups", R"({"Data":"[{\"n\":1},{\"n\":1}]"})"},
      {"ReadMessage", R"({"ID":"m"})"},
      {"SaveHOGProgress", R"({"RoomIndex":4,"Data":"{\"n\":1}"})"},
  };
  for (const auto& [call, body] : expected) {
    const std::vector<NetworkData> sent = Sent(call);
    // Stops the test here, because indexing an empty list on the next line would be undefined
    // behaviour.
    ASSERT_EQ(sent.size(), 1u) << call;
    EXPECT_EQ(sent[0].JSON(), body) << call;
  }
}

TEST_F(LiveClient, AFunctionsFailureIsJsonAndTheNetworksIsPlain) {
  // A refusal by the server's function comes back wrapped in a JSON object, with the quotes and
  // the line break escaped so that it still parses. A network failure keeps its bare text and
  // leaves `Refused` false, which is how a caller can tell the two apart.
  script["GetMessages"] = {protocol::Error::Refused, "at \"line\"\n2"};
  EXPECT_EQ(Do(&M::GetMessages).ErrorMessage(), R"({"message": "at \"line\"\n2"})");
  script["GetMessages"] = {protocol::Error::Unreachable, "down"};
  const NetworkResponse down = Do(&M::GetMessages);
  EXPECT_EQ(down.ErrorMessage(), "down");
  EXPECT_FALSE(down.Errors.value().Refused);

  // With calls made to fail, the two queries report errors, but ExceptionHandler still answers
  // without one.
  faults.Fail("all");
  EXPECT_TRUE(Do(&M::GetSocialLeaderboardData, "today").HasErrors);
  EXPECT_TRUE(Do(&M::GetDownloadable, "a").HasErrors);
  EXPECT_FALSE(Do(&M::ExceptionHandler, "oops").HasErrors);
}

TEST_F(LiveClient, OnlyAnEmptyDataObjectPassesForAnEmptyAccount) {
  // In turn: no "data", a null, a list, an empty reply and a reply cut short. Taking one of these
  // for an empty account would make a broken answer look like a new player's.
  for (const char* body : {"{}", R"({"data":null})", R"({"data":[]})", "", R"({"data":{)"}) {
    script["GetAccountDetails"] = {.body = body};
    EXPECT_TRUE(Details().HasErrors) << body;
  }
  // Here "data" is a real object with nothing in it, so the answer is valid. The empty objects
  // come out as absent ScriptData and Currencies, not as empty documents.
  script["GetAccountDetails"] = {.body = R"({"data":{},"currencies":{}})"};
  const AccountDetialsData empty = Details();
  EXPECT_FALSE(empty.HasErrors || empty.ScriptData || empty.Currencies || empty.IsNewPlayer);
}

TEST_F(LiveClient, GrantedItemsAreSummedInOrder) {
  // The amount after "coins_" or "flowers_" goes to the currency totals, and "coins_abc", having
  // no number, adds nothing. The pack itself and the eventTool entries leave no item. A missing
  // UsesIncrementedBy counts as one, so zebra gives 2 + 1 = 3, and it stays ahead of ant because
  // it was granted first.
  script["PurchaseItem"] = {.body =
                                R"({"Items":[{"ItemId":"pack"},{"ItemId":"coins_500"},{"ItemId":"coins_abc"},
      {"ItemId":"flowers_20"},{"ItemId":"eventTool"},{"ItemId":"eventTool_3"},{"ItemId":"zebra","UsesIncrementedBy":2},
      {"ItemId":"ant"},{"ItemId":"zebra"}]})"};
  const PurchasedResponse pack = Do(&M::VirtualPurchase, "pack", "Cards", 0, "COINS");
  EXPECT_EQ(pack.Coins, 500);
  EXPECT_EQ(pack.Flowers, 20);
  EXPECT_EQ(pack.Items, (Items{{"zebra", 3}, {"ant", 1}}));

  // An item with an expiry is counted in seconds left. These two expiries lie one second apart and
  // both give 3600, as rounding halves to even does with 3599.5 and 3600.5. Text that is no date
  // drops the item.
  const std::pair<std::string, Items> expiries[] = {{"2024-03-05T12:59:59.5Z", {{"auto_hint", 3600}}},
                                                    {"2024-03-05T13:00:00.500Z", {{"auto_hint", 3600}}},
                                                    {"soon", {}}};
  for (const auto& [expiry, items] : expiries) {
    script["PurchaseItem"] = {.body = R"({"Items":[{"ItemId":"auto_hint","Expiration":")" + expiry + "\"}]}"};
    EXPECT_EQ(Do(&M::VirtualPurchase, "auto_hint", "Main", 0, "COINS").Items, items) << expiry;
  }
}

TEST_F(LiveClient, AStorePurchaseSendsTheSignedTextUntouched) {
  // The spacing, the accented letter and the trailing zero of 1.50 would not survive being parsed
  // and written again. The signature belongs to this exact text, so it must reach the server byte
  // for byte.
  const std::string signedText = R"({ "productId": "café", "purchaseTime": 1.50 })";
  // The signed text is a string inside the payload, and the payload is in turn a string inside the
  // receipt, so it is unwrapped twice before it is sent.
  const std::string payload = Json().AddString("json", signedText).AddString("signature", "sig").JSON();
  // 1,150,000 micros are 1.15 dollars and must be sent as 115 cents. In floating point 1.15 * 100
  // falls just below 115, so cutting off the fraction would give 114.
  platform::StorePurchase bought = {.receipt = Json().AddString("Payload", payload).JSON(),
                                    .isoCurrencyCode = "USD",
                                    .priceMicros = 1'150'000};
  // Grants are summed across the fulfillments: 5 + 6 = 11 coins.
  script["ValidateReceipt"] = {
      .body =
          R"({"Fulfillments":[{"FulfilledItems":[{"ItemId":"coins_5"}]},{"FulfilledItems":[{"ItemId":"coins_6"}]}]})"};
  // The RealPurchase call comes after the receipt has been validated, so its failure must not turn
  // a granted purchase into an error.
  script["RealPurchase"] = {protocol::Error::Internal, "busy"};
  const PurchasedResponse purchase = Do(&M::RealPurchase, "pile", "Pile", bought);
  EXPECT_FALSE(purchase.HasErrors);
  EXPECT_EQ(purchase.Coins, 11);
  EXPECT_EQ(Sent("ValidateReceipt").at(0).GetString("ReceiptJson"), signedText);
  EXPECT_EQ(Sent("ValidateReceipt").at(0).GetInt("PurchasePrice"), 115);

  script["ValidateReceipt"] = {protocol::Error::Refused, "forged"};
  EXPECT_TRUE(Do(&M::RealPurchase, "pile", "Pile", bought).HasErrors);
  bought.receipt = "not a receipt";
  EXPECT_TRUE(Do(&M::RealPurchase, "pile", "Pile", bought).HasErrors);
  // The refused receipt was sent and the unreadable one was not, which makes two validations.
  // RealPurchase follows a successful validation, so it stays at one.
  EXPECT_EQ(Sent("ValidateReceipt").size(), 2u);
  EXPECT_EQ(Sent("RealPurchase").size(), 1u);
}

TEST_F(LiveClient, AResetTouchesTheInventoryNeverItself) {
  // Offers an item in the inventory, so a client that tried to do the reset by itself would have
  // something to fetch and revoke.
  script["GetInventoryItems"] = {
      .body = Json().AddObjectList("Items", std::vector{Json(R"({"ItemInstanceId":"i"})")}).JSON()};
  // The server's failure is passed on as it is, with no second attempt and no fallback on revoking
  // the items one by one.
  script["ResetPlayerData"] = {protocol::Error::Internal, "busy"};
  EXPECT_TRUE(Do(&M::ResetPlayerData).HasErrors);
  EXPECT_EQ(Sent("ResetPlayerData").size(), 1u);
  EXPECT_TRUE(Sent("GetInventoryItems").empty());
  EXPECT_TRUE(Sent("RevokeInventoryItems").empty());
}

TEST_F(LiveClient, SparseRowsReadAsZeroAndAddressesAreCached) {
  // The row has no rounds and no rank. The score is kept as text, so missing rounds read as an
  // empty string, while the missing rank reads as 0.
  script["GetSocialLeaderboard"] = {.body = R"({"leaderboards":[{"userId":"u","SUM-score":1200}]})"};
  const NetworkLeaderboard row = Do(&M::GetSocialLeaderboardData, "today").Leaderboards.at(0);
  EXPECT_EQ(std::tie(row.UserId, row.Points, row.Rounds, row.Rank), std::tuple("u", "1200", "", 0));
  script["GetFriends"] = {.body = R"({"Friends":[{"DisplayName":"Ada"}]})"};
  EXPECT_EQ(Do(&M::GetGameFriends).Friends.at(0).Level, 0);

  // The reply to the request for "a" also carries the address of "b", and both are kept.
  script["GetDownloadable"] = {.body = R"({"urls":[{"id":"a","url":"A"},{"id":"b","url":"B"}]})"};
  EXPECT_EQ(Do(&M::GetDownloadable, "a").Url, "A");
  Awaited<DownloadableResponse> cached;
  // No time passes between this call and the check, so the answer must come from the kept
  // addresses within the call itself.
  Backend().GetDownloadable("b", cached);
  EXPECT_EQ(cached.answers.at(0).Url, "B");
}

TEST_F(LiveClient, CosmeticSavesInARowBecomeOneThreeSecondsAfterTheFirst) {
  Awaited<NetworkResponse> callers[3];
  for (int i = 0; i < 3; ++i) {
    // The saves fall at 0, 0.9 and 1.8 seconds. Nothing has gone out at 2.7, and one request has
    // by 3.2, so the wait runs from the first save. A wait restarted by each save would last until
    // 4.8.
    Backend().SavePlayerFrames(Json().AddNumber("selectedFrame", i), callers[i]);
    Pass(0.9);
  }
  EXPECT_TRUE(Sent("SavePlayerFrames").empty());
  Pass(0.5);
  ASSERT_EQ(Sent("SavePlayerFrames").size(), 1u);
  // The last index wins, and item names count from one: index 2 becomes "frame_3".
  EXPECT_EQ(Sent("SavePlayerFrames")[0].GetString("SelectedID"), "frame_3");
  // The replaced saves get no answer at all, so a caller must not depend on one when saves follow
  // closely.
  EXPECT_EQ(callers[0].answers.size() + callers[1].answers.size(), 0u);
  EXPECT_EQ(callers[2].answers.size(), 1u);
}

TEST_F(LiveClient, TheSettingsAreAskedForUntilTheyWillDo) {
  auto& settings = engine::Scenes::Root().AddChild().AddComponent<OnlineGameSettings>();
  Awaited<NetworkResponse> caller;
  // Here dailyLoginRewards is an object where a list is wanted, so this reply is turned down and
  // neither the caller nor the document sees it.
  script["GetOnlineSettings"] = {.body = R"({"todayRewards":{},"dailyLoginRewards":{}})"};
  faults.Delay("GetOnlineSettings", 20);
  settings.GetOnlineSettings(caller);
  // The reply takes 20 seconds, yet at 24 there has still been a single request. The next one goes
  // out by 26, so the pause before asking again is counted from the reply and not from the
  // request.
  Pass(24);
  EXPECT_EQ(Sent("GetOnlineSettings").size(), 1u);
  EXPECT_TRUE(caller.answers.empty() && OnlineGameSettings::Document().IsEmpty());

  faults.Delay("none", 0);
  script["GetOnlineSettings"] = {.body = R"({"todayRewards":{},"dailyLoginRewards":[],"priceInGame":3})"};
  Pass(2);
  EXPECT_EQ(caller.answers.size(), 1u);
  EXPECT_EQ(OnlineGameSettings::Document().GetInt("priceInGame"), 3);
  // Once suitable settings are held, a further caller is answered at once and no third request is
  // sent.
  settings.GetOnlineSettings(caller);
  EXPECT_EQ(caller.answers.size(), 2u);
  EXPECT_EQ(Sent("GetOnlineSettings").size(), 2u);
}

TEST(CosmeticSlots, AgreeWithTheServersCatalogue) {
  const Json catalogue(engine::Files::Read(engine::Files::Asset("server/profiles.json")).value());
  std::vector<std::tuple<std::string, int, bool>> sold, shown;
  for (const NetworkData& item : catalogue.Children("Catalog")) {
    // An entry without an id or a "CN" price makes `value()` throw and fails the test.
    // UnlockedByVideo may be left out and then means false.
    sold.emplace_back(item.GetString("ItemId").value(),
                      item.Child("VirtualCurrencyPrices").GetInt("CN").value(),
                      item.GetBoolean("UnlockedByVideo").value_or(false));
  }
  // Vectors compare in order, so the catalogue must list avatars, then daubers, then frames, in
  // the order of the slots.
  for (const CosmeticKind kind : {CosmeticKind::Avatar, CosmeticKind::Dauber, CosmeticKind::Frame}) {
    for (const CosmeticItem& slot : CosmeticSlots(kind))
      shown.emplace_back(slot.ItemID, slot.price, slot.useAdToUnlock);
  }
  EXPECT_EQ(shown, sold);
}

}  // namespace
}  // namespace Networking
