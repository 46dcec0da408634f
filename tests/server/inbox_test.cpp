/*
 * Drives the inbox through client calls and checks what each message pays, when it disappears and
 * who may open it. Messages come from the welcome setting, from backend->SendMessage and from
 * finished leaderboard days, and are listed oldest first. UnlockContainer and
 * ReadAndClaimAllMessages turn their gifts into balances and powerups, so the payment tests note a
 * balance first and check the difference. Time passes by adding milliseconds to the shared now,
 * while a message's expiration is in seconds.
 */
#include "server/session.h"

namespace server {
namespace {

constexpr Time kDay = 24 * 3'600'000;

class Inbox : public EmbeddedServerTest {
 protected:
  // Without rivals a lone submitter takes first place, which makes the leaderboard prize in the
  // last test predictable.
  Inbox() { backend->SetSetting("/dailyLeaderboardRivals", "0"); }

  Json Messages(const Session& session) const { return session.Call("GetMessages").at("messages"); }

  /// The player's only message other than the welcome.
  Json Latest(const Session& session) const { return Messages(session).back(); }

  int Powerups(const Session& session, const std::string& id) const {
    const Json data = session.Data();
    for (const Json& entry : data.at("powerupsCollection")) {
      if (entry.at("ID") == id) return entry.at("Amount");
    }
    // A powerup without an entry counts as 0, so before and after can be compared even for a first
    // one.
    return 0;
  }

  // Members are initialised before the constructor's body, so this account exists before the
  // rivals setting changes.
  Session player = Guest();
  // A name repeated in items gives one more of it: DoubleDaub twice adds 2. The collection spells
  // the ids differently, as doubleDaub and giftBox.
  const Json gift = {{"title", "A gift"},
                     {"description", "For you."},
                     {"coins", 100},
                     {"flowers", 5},
                     {"items", {"DoubleDaub", "DoubleDaub", "Giftbox", "Coins"}},
                     {"days", 2}};
};

TEST_F(Inbox, ANewAccountIsWelcomedAndTheListAlwaysAnswers) {
  const Json messages = Messages(player);
  ASSERT_EQ(messages.size(), 1);
  const Json& welcome = messages[0];
  EXPECT_EQ(welcome.at("title"), "Welcome to Plumvale!");
  EXPECT_FALSE(welcome.at("isRead"));
  EXPECT_FALSE(welcome.at("isClaimed"));
  EXPECT_EQ(welcome.at("rewards").at("currencies").at("coins"), 500);
  EXPECT_DOUBLE_EQ(welcome.at("expiration").get<double>(), 30.0 * 24 * 3600);
  EXPECT_EQ(player.Data().at("inbox").at("messages"), messages);

  // Each changed setting is tried on a new device id, since the first account already has its
  // welcome.
  backend->SetSetting("/welcomeMessage", "null");
  const Session bare = Guest("device-2");
  const Json empty = bare.Call("GetMessages");
  ASSERT_TRUE(empty.contains("messages"));
  EXPECT_TRUE(empty.at("messages").empty());
  backend->SetSetting("/welcomeMessage", R"({"title": 5})");
  EXPECT_TRUE(Messages(Guest("device-3")).empty());
}

TEST_F(Inbox, AClaimPaysOnceIntoTheBalancesAndTheCollection) {
  EXPECT_EQ(backend->SendMessage(player.id, gift.dump()), 1);
  const Json message = Latest(player);
  const std::string id = message.at("id");
  const int coins = player.Balance();
  const int flowers = player.Balance("FLOWERS");
  const int doubleDaubs = Powerups(player, "doubleDaub");
  const int giftBoxes = Powerups(player, "giftBox");

  const Json granted = player.Call("UnlockContainer", {{"ItemInstanceId", id}});
  EXPECT_EQ(granted.at("VirtualCurrency").at("CN"), 100);
  EXPECT_EQ(player.Balance(), coins + 100);
  EXPECT_EQ(player.Balance("FLOWERS"), flowers + 5);
  EXPECT_EQ(Powerups(player, "doubleDaub"), doubleDaubs + 2);
  EXPECT_EQ(Powerups(player, "giftBox"), giftBoxes + 1);
  EXPECT_EQ(Powerups(player, "Coins"), 0);

  // Refused rather than ItemNotFound: a claimed message stays in the list and only its gift is
  // spent.
  EXPECT_EQ(player.Try("UnlockContainer", {{"ItemInstanceId", id}}), Error::Refused);
  EXPECT_EQ(player.Balance(), coins + 100);
  // The flags stay with the message through later fetches.
  EXPECT_TRUE(Latest(player).at("isClaimed"));
  EXPECT_FALSE(Latest(player).at("isRead"));
  player.Call("ReadMessage", {{"ID", id}});
  EXPECT_TRUE(Latest(player).at("isRead"));

  // Nobody else can open it, and a message without a gift opens with nothing.
  const Session other = Guest("device-2");
  EXPECT_EQ(other.Try("UnlockContainer", {{"ItemInstanceId", id}}), Error::ItemNotFound);
  EXPECT_EQ(other.Try("ReadMessage", {{"ID", id}}), Error::ItemNotFound);
  backend->SendMessage(player.id, R"({"title": "News", "description": "The pond is open."})");
  player.Call("UnlockContainer", {{"ItemInstanceId", Latest(player).at("id")}});
  EXPECT_EQ(player.Balance(), coins + 100);
  for (const char* bad : {"", "abc", "-1", "99999"})
    EXPECT_NE(player.Try("UnlockContainer", {{"ItemInstanceId", bad}}), Error::None) << bad;
}

TEST_F(Inbox, ClaimAllPaysWhatIsUnpaidAndMarksEverything) {
  backend->SendMessage(player.id, gift.dump());
  backend->SendMessage(player.id, gift.dump());
  const Json messages = Messages(player);
  ASSERT_EQ(messages.size(), 3);
  // Claiming one gift before noting the balance leaves the welcome's 500 and the other gift's 100,
  // so claiming all must pay 600.
  player.Call("UnlockContainer", {{"ItemInstanceId", messages[1].at("id")}});
  const int coins = player.Balance();

  const Json ids = {messages[0].at("id"), messages[1].at("id"), messages[2].at("id"), "12345"};
  const Json claimed = player.Call("ReadAndClaimAllMessages", {{"IDs", ids.dump()}}).at("claimed");
  // Only what this call paid is reported. The claimed messages[1] and the unknown 12345 are passed
  // over without an error.
  EXPECT_EQ(claimed, (Json{messages[0].at("id"), messages[2].at("id")}));
  EXPECT_EQ(player.Balance(), coins + 500 + 100);
  for (const Json& message : Messages(player)) {
    EXPECT_TRUE(message.at("isRead"));
    EXPECT_TRUE(message.at("isClaimed"));
  }
  // Again pays nothing, and the ids may also come as a list.
  player.Call("ReadAndClaimAllMessages", {{"IDs", ids}});
  EXPECT_EQ(player.Balance(), coins + 600);
  EXPECT_EQ(player.Try("ReadAndClaimAllMessages", {{"IDs", "[1, 2]"}}), Error::BadRequest);
}

TEST_F(Inbox, ExpiryCountsDownAndDropsTheMessage) {
  backend->SendMessage(player.id, gift.dump());
  now += kHour;
  EXPECT_DOUBLE_EQ(Latest(player).at("expiration").get<double>(), 2 * 24 * 3600.0 - 3600);
  const std::string id = Latest(player).at("id");
  const int coins = player.Balance();
  // With the earlier hour this is 49 hours after sending: past the gift's 2 days but well inside
  // the welcome's 30, so one message remains.
  now += 2 * kDay;
  player = Guest();
  // A message that expired after the last listing can no longer be claimed, nor claimed with the rest.
  EXPECT_EQ(player.Try("UnlockContainer", {{"ItemInstanceId", id}}), Error::ItemNotFound);
  // Unlike UnlockContainer, this call passes over an expired id and still succeeds. Json::array
  // makes sure that a single id is sent as a list.
  player.Call("ReadAndClaimAllMessages", {{"IDs", Json::array({id}).dump()}});
  EXPECT_EQ(player.Balance(), coins);
  EXPECT_EQ(Messages(player).size(), 1);
}

TEST_F(Inbox, TheOperatorWritesToEveryoneAndAResetEmptiesTheInbox) {
  const Session other = Guest("device-2");
  EXPECT_EQ(backend->SendMessage("", gift.dump()), 2);
  EXPECT_EQ(Messages(player).size(), 2);
  EXPECT_EQ(Messages(other).size(), 2);
  EXPECT_THROW(backend->SendMessage("nobody", gift.dump()), std::runtime_error);
  // Each text is addressed to everyone and must be rejected before any delivery; the unchanged
  // count of 2 shows that none got through.
  for (const char* bad :
       {R"({"description": "no title"})", R"({"title": "x", "description": "", "items": ["Dubble"]})",
        R"({"title": "x", "description": "", "coins": -1})", "[1]", "{"}) {
    EXPECT_THROW(backend->SendMessage("", bad), std::runtime_error) << bad;
  }
  EXPECT_EQ(Messages(player).size(), 2);

  // The reset removes the welcome too, and no new one is sent.
  player.Call("ResetPlayerData");
  EXPECT_TRUE(Messages(player).empty());
  EXPECT_EQ(Messages(other).size(), 2);
}

TEST_F(Inbox, YesterdaysLeaderboardPrizeArrivesAsAMessage) {
  player.Call("SubmitToDailyLeaderboard", {{"Score", 100}, {"Avatar", 0}});
  now += kDay;
  player = Guest();
  const int coins = player.Balance();
  // Claiming a prize only delivers a message; the balance changes when that message is opened.
  EXPECT_EQ(player.Call("ClaimDailyLeaderboardPrizes").at("prizes").size(), 1);
  EXPECT_EQ(player.Balance(), coins);
  const Json prize = Latest(player);
  EXPECT_EQ(prize.at("rewards").at("currencies"), (Json{{"coins", 2000}, {"flowers", 30}}));
  EXPECT_TRUE(player.Call("ClaimDailyLeaderboardPrizes").at("prizes").empty());
  EXPECT_EQ(Messages(player).size(), 2);
  player.Call("UnlockContainer", {{"ItemInstanceId", prize.at("id")}});
  EXPECT_EQ(player.Balance(), coins + 2000);

  // A day that ends while the game runs is delivered by the next fetch.
  player.Call("SubmitToDailyLeaderboard", {{"Score", 100}, {"Avatar", 0}});
  // ClaimDailyLeaderboardPrizes is not called this time, yet the new prize is listed. The 3 are
  // the welcome, the first prize, which stays after its claim, and this one.
  now += kDay - kHour;
  player = Guest();
  now += kHour;
  EXPECT_EQ(Messages(player).size(), 3);
}

}  // namespace
}  // namespace server
