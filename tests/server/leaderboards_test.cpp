/*
 * Follows the daily leaderboard from submitted rounds to the prizes paid for a finished day.
 * Rounds add up to one row per player, GetTodayLeaderboard ranks the rows, and once now has passed
 * the day's end ClaimDailyLeaderboardPrizes pays the final place a single time, through an inbox
 * message. Rivals are switched off in the fixture so that ranks depend on the submitted scores
 * alone, and tests that need them switch them on before submitting. After a jump to another day
 * the tests log the same device in again.
 */
#include "server/session.h"

namespace server {
namespace {

constexpr Time kDay = 24 * 3'600'000;

class DailyBoard : public EmbeddedServerTest {
 protected:
  DailyBoard() { backend->SetSetting("/dailyLeaderboardRivals", "0"); }

  // The avatar and the picture address come back in the player's row as LAST-avatar and
  // LAST-customAvatarURL, so changing them here changes what the first test must expect.
  static void Submit(const Session& session, int score) {
    session.Call(
        "SubmitToDailyLeaderboard",
        {{"Score", score}, {"Avatar", 3}, {"Frame", 1}, {"CustomAvatarURL", "https://pics.example/a.png"}});
  }

  Session SocialPlayer(const std::string& name) {
    Session session = Guest("device-" + name);
    const Json credentials = {{"Provider", "social"}, {"Name", name}, {"Password", "secret-word"}};
    // A separate session signs in with the social provider, and its token is then linked to the
    // guest. The returned session keeps the guest's own account.
    session.Call("LinkIdentity", {{"Token", Stranger().Call("SignIn", credentials).at("Token")}});
    session.Call("SetDisplayName", {{"DisplayName", name}});
    return session;
  }

  Session player = Guest();
};

TEST_F(DailyBoard, AnEmptyBoardSaysSoAndADaysRoundsAddUp) {
  Json board = player.Call("GetTodayLeaderboard");
  EXPECT_EQ(board.at("time"), now);
  EXPECT_TRUE(board.at("leaderboardDataResponse").at("error").is_object());
  EXPECT_TRUE(board.at("leaderboardDataResponse").at("data").empty());
  EXPECT_FALSE(board.contains("playerData"));

  Submit(player, 120);
  // A score of 0 is valid and counts as a round: 120 + 0 + 80 gives 200 in 3 rounds.
  Submit(player, 0);
  Submit(player, 80);
  board = player.Call("GetTodayLeaderboard");
  // This reference and own point into board, so board must not be assigned again while they are in
  // use.
  const Json& response = board.at("leaderboardDataResponse");
  EXPECT_FALSE(response.contains("error"));
  EXPECT_TRUE(response.at("leaderboardShortCode").is_string());
  ASSERT_EQ(response.at("data").size(), 1);
  const Json& own = board.at("playerData");
  EXPECT_EQ(own.at("SUM-score"), 200);
  EXPECT_EQ(own.at("SUM-round"), 3);
  EXPECT_EQ(own.at("rank"), 1);
  EXPECT_EQ(own.at("LAST-avatar"), 3);
  EXPECT_EQ(own.at("LAST-customAvatarURL"), "https://pics.example/a.png");
  EXPECT_EQ(board.at("playerRewards"), (Json{{"coins", 2000}, {"flowers", 30}}));

  EXPECT_EQ(player.Try("SubmitToDailyLeaderboard", {{"Score", -5}, {"Avatar", 0}}), Error::BadRequest);
  EXPECT_EQ(player.Try("SubmitToDailyLeaderboard", {{"Avatar", 0}}), Error::BadRequest);
}

TEST_F(DailyBoard, RivalsFillTheBoardWithDistinctPlacesAndGrowThroughTheDay) {
  backend->SetSetting("/dailyLeaderboardRivals", "60");
  Submit(player, 50);
  const Json morning = player.Call("GetTodayLeaderboard");
  const Json& rows = morning.at("leaderboardDataResponse").at("data");
  // The list stops at 25 rows although 60 rivals and the player take part.
  ASSERT_EQ(rows.size(), 25);
  for (std::size_t index = 0; index < rows.size(); ++index) {
    EXPECT_EQ(rows[index].at("rank"), index + 1);
    // Equal scores are allowed between neighbours, but they still get different ranks.
    if (index > 0) EXPECT_GE(rows[index - 1].at("SUM-score"), rows[index].at("SUM-score"));
  }
  EXPECT_GT(morning.at("playerData").at("rank"), 1);

  now += 6 * 3'600'000;
  // A second variable is needed because rows still points into morning.
  const Json later = player.Call("GetTodayLeaderboard");
  EXPECT_GT(later.at("leaderboardDataResponse").at("data")[0].at("SUM-score"), rows[0].at("SUM-score"));
  EXPECT_GE(later.at("playerData").at("rank"), morning.at("playerData").at("rank"));
}

TEST_F(DailyBoard, TheNextDayStartsAfreshAndPaysYesterdaysPlaceOnce) {
  Session rival = Guest("device-2");
  Submit(player, 100);
  Submit(rival, 300);
  // Prizes are only for days that have ended.
  EXPECT_TRUE(player.Call("ClaimDailyLeaderboardPrizes").at("prizes").empty());

  now += kDay;
  player = Guest();
  EXPECT_FALSE(player.Call("GetTodayLeaderboard").contains("playerData"));
  const Json prizes = player.Call("ClaimDailyLeaderboardPrizes").at("prizes");
  ASSERT_EQ(prizes.size(), 1);
  EXPECT_EQ(prizes[0].at("rank"), 2);
  EXPECT_EQ(prizes[0].at("coins"), 1200);
  EXPECT_EQ(prizes[0].at("flowers"), 20);
  EXPECT_TRUE(player.Call("ClaimDailyLeaderboardPrizes").at("prizes").empty());
  EXPECT_EQ(player.Call("GetMessages").at("messages").back().at("rewards").at("currencies").at("coins"),
            1200);

  // The rival claims later, and the first player's claim has not moved the places.
  now += 3 * kDay;
  // Four days after the round, an unclaimed prize is still paid.
  rival = Guest("device-2");
  EXPECT_EQ(rival.Call("ClaimDailyLeaderboardPrizes").at("prizes")[0].at("rank"), 1);
}

TEST_F(DailyBoard, UnlistedPlacesAndMissingSettingsPayNothing) {
  // These rewards list only second place. The lone player comes first, so the place is worth 0 and
  // no prize is reported.
  backend->SetSetting("/dailyLeaderboardRewards", R"({"secondPlace": {"coins": 5}, "extraRanges": []})");
  Submit(player, 10);
  EXPECT_EQ(player.Call("GetTodayLeaderboard").at("playerRewards"), (Json{{"coins", 0}, {"flowers", 0}}));
  now += kDay;
  player = Guest();
  const int coins = player.Balance();
  EXPECT_TRUE(player.Call("ClaimDailyLeaderboardPrizes").at("prizes").empty());
  EXPECT_EQ(player.Balance(), coins);
}

TEST_F(DailyBoard, FriendsSeeEachOtherRankedAmongThemselves) {
  backend->SetSetting("/dailyLeaderboardRivals", "30");
  Session ann = SocialPlayer("Ann");
  Session bob = SocialPlayer("Bob");
  Submit(ann, 40);
  Submit(bob, 90);
  Submit(player, 500);  // a guest without a social sign-in is nobody's friend

  // A null entry means that Code is left out. A named board, an empty code and no code must all
  // give the same friends' list, without the rivals or the guest's higher 500.
  for (const Json& code : {Json("DAILY-1"), Json(""), Json()}) {
    Json params = Json::object();
    if (!code.is_null()) params["Code"] = code;
    const Json rows = ann.Call("GetSocialLeaderboard", params).at("leaderboards");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].at("userId"), bob.id);
    EXPECT_EQ(rows[0].at("userName"), "Bob");
    EXPECT_EQ(rows[0].at("rank"), 1);
    EXPECT_EQ(rows[1].at("userId"), ann.id);
    EXPECT_EQ(rows[1].at("rank"), 2);
  }
  const Json alone = player.Call("GetSocialLeaderboard", {{"Code", ""}}).at("leaderboards");
  ASSERT_EQ(alone.size(), 1);
  EXPECT_EQ(alone[0].at("userId"), player.id);
}

}  // namespace
}  // namespace server
