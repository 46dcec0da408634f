#include "server/session.h"

namespace server {
namespace {

constexpr Time kMinute = 60'000;

class DailyBonusServer : public EmbeddedServerTest {
 protected:
  Json Fetch() const { return player.Call("GetAvailableDailyRewards").at("dailyRewardData"); }
  void Take(const std::string& reward) const { player.Call("TakeDailyReward", {{"Reward", reward}}); }
  void PassDays(int days) {
    now += days * 24 * kHour;
    player = Guest();
  }

  Session player = Guest();
};

TEST_F(DailyBonusServer, ClaimsOnlyRecordAndANewDayClearsThem) {
  const Json fresh = Fetch();
  const int coins = player.Balance();
  for (const char* reward : {"dailyCurrency", "dailySpin", "dailyPowerupsReward", "dailyFreePack",
                             "flowerVideo", "doublePaymentVideo", "dailyExtraSpinVideo"}) {
    const Json before = Fetch();
    Take(reward);
    EXPECT_EQ(Json::diff(before, Fetch()).size(), 1) << reward;
  }
  EXPECT_EQ(player.Balance(), coins);
  EXPECT_EQ(player.Try("TakeDailyReward", {{"Reward", "jackpot"}}), Error::BadRequest);

  now = fresh.at("lastTimeTaken").get<Time>() + 24 * kHour - 1;
  EXPECT_EQ(Fetch().at("dailySpinAvailable"), false);
  Json tomorrow = fresh;
  tomorrow["lastTimeTaken"] = ++now;
  EXPECT_EQ(Fetch(), tomorrow);
}

TEST_F(DailyBonusServer, TheCalendarMovesOneCellAfterAClaimedDay) {
  Take("dailyLoginReward");
  EXPECT_EQ(Fetch().at("rewardIndex"), 0);
  PassDays(5);
  EXPECT_EQ(Fetch().at("rewardIndex"), 1);
  PassDays(1);
  EXPECT_EQ(Fetch().at("rewardIndex"), 1);
}

TEST_F(DailyBonusServer, TheRefillKeepsItsProgressUnlessItWasFull) {
  backend->SetSetting("/todayRewards", R"({"flowers": 5, "minutesToFillOneFlower": 10})");
  const auto minutesGrown = [&] { return (now - Fetch().at("lastTimeFlowersTaken").get<Time>()) / kMinute; };
  const auto take = [&](int flowers) {
    player.Call("TakenFlowersReward", {{"FlowersTaken", flowers}, {"MinutesToFillOneFlower", 10}});
  };
  EXPECT_EQ(minutesGrown(), 10);
  now += 24 * kMinute;
  take(3);
  EXPECT_EQ(minutesGrown(), 4);
  take(4);
  EXPECT_EQ(minutesGrown(), 0);
  now += 9 * kHour;
  take(5);
  EXPECT_EQ(minutesGrown(), 0);
}

}  // namespace
}  // namespace server
