/*
 * Checks the timing rules of the daily rewards with times passed in as numbers, so no test has to
 * wait. Flower growth, countdown texts and the server's daily answer are checked as plain values;
 * the flower offer also keeps its date and counts between calls, so the order of its steps
 * matters.
 */
#include <nlohmann/json.hpp>

#include "backend/documents/network_data.h"
#include "engine/system/prefs.h"
#include "meta/daily/countdown_text.h"
#include "meta/daily/daily_state.h"
#include "meta/daily/flower_refill.h"
#include "meta/daily/out_of_flowers_window.h"
#include "support/game_test.h"

namespace {

constexpr double kMinute = 60, kDay = 24 * 60 * kMinute;

TEST(FlowerRefill, CountsWholeFlowersWithinItsBounds) {
  const FlowerRefill refill = {.start = 0, .minutesEach = 10, .most = 5};
  // At 25 minutes two flowers of 10 minutes are whole, and at 51 the limit of 5 applies. The huge
  // time needs that limit before any conversion to int, which it would overflow.
  for (const auto [minutes, flowers] :
       {std::pair{-30.0, 0}, {9.9, 0}, {10, 1}, {25, 2}, {51, 5}, {1e15, 5}}) {
    EXPECT_EQ(refill.Available(minutes * kMinute), flowers) << minutes;
  }
  // Three flowers took 30 of the 34 minutes, so the start moves to 30 and the 4 minutes towards
  // the next flower are kept.
  EXPECT_EQ(refill.StartAfterTaking(3, 34 * kMinute), 30 * kMinute);
  // A full stock had stopped growing, so the count restarts at the present time instead of at
  // minute 50.
  EXPECT_EQ(refill.StartAfterTaking(5, 90 * kMinute), 90 * kMinute);
  for (const FlowerRefill broken : {FlowerRefill{0, 0, 5}, {0, -1, 5}, {0, 10, -1}})
    EXPECT_EQ(broken.Available(kDay), 0);
}

TEST(CountdownText, PadsAndNeverGoesBelowZero) {
  EXPECT_EQ(HoursMinutesSeconds(7 * 3600 + 309.9), "07:05:09");
  // 3903 seconds are 65 minutes and 3 seconds; whole hours are dropped, which leaves 05:03.
  EXPECT_EQ(MinutesSeconds(3903), "05:03");
  EXPECT_EQ(HoursMinutesSeconds(-4), "00:00:00");
}

TEST(DailyState, OnlyAWholeAnswerIsTaken) {
  using nlohmann::json;
  json whole = json::parse(R"({"dateNow": 1800000000500, "dailyRewardData": {
    "lastTimeTaken": 1, "lastTimeFlowersTaken": 2, "rewardIndex": 6, "dailyCurrencyAvailable": true,
    "dailySpinAvailable": true, "dailyFreePackAvailable": true, "dailyLoginRewardClaimed": false,
    "dailyPowerupsClaimed": false, "flowerVideosWatched": 0, "doublePaymentVideosWatched": 0,
    "dailyExtraSpinVideosWatched": 0}})");
  for (int day = 1; day <= kCalendarDays; ++day) {
    whole["dailyLoginRewards"]["day" + std::to_string(day) + "Reward"] = json::object();
  }
  const auto read = [](const json& answer) {
    return DailyState::Read(Networking::NetworkRequestData(answer.dump()));
  };
  EXPECT_EQ(read(whole).value().fetchedAt, 1800000000.5);

  // Flattening gives one path per leaf, and the empty day objects count as leaves too. Each is
  // removed from a fresh copy, so every key proves to be required.
  const json leaves = whole.flatten();
  for (const auto& leaf : leaves.items()) {
    EXPECT_FALSE(read(whole.patch({{{"op", "remove"}, {"path", leaf.key()}}}))) << leaf.key();
  }
  for (const int index : {-1, 7}) {
    whole["dailyRewardData"]["rewardIndex"] = index;
    EXPECT_FALSE(read(whole));
  }
}

using OutOfFlowersOffer = GameTest;

TEST_F(OutOfFlowersOffer, StopsAfterTwoSkipsOrClaimsUntilItsDayIsOver) {
  LoadScene("");
  double now = 1'800'000'000;
  // A stored date that cannot be read does not block the offer; it is replaced by the present
  // time.
  engine::Prefs::SetString("rewardPopUpDate", "yesterday");
  EXPECT_TRUE(MayOfferFlowers(now));
  EXPECT_EQ(engine::Prefs::GetString("rewardPopUpDate"), "01/15/2027 08:00:00");
  // One skip and one claim together are still allowed, and the second of either kind blocks. The
  // day added at the end clears both counts for the next pass.
  for (const auto again : {CountFlowerOfferSkipped, CountFlowerOfferClaimed}) {
    CountFlowerOfferSkipped();
    CountFlowerOfferClaimed();
    EXPECT_TRUE(MayOfferFlowers(now));
    again();
    EXPECT_FALSE(MayOfferFlowers(now + kDay - 1));
    EXPECT_TRUE(MayOfferFlowers(now += kDay));
  }
}

}  // namespace
