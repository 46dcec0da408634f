/*
 * Checks how the returning-player settings are read, which text tells the player what was paid,
 * and how desktop notices live on in a file. The first three tests need only their input, while
 * the last one loads a scene and moves a clock by hand. It builds several DesktopNotifications
 * over one file name, so that each later object stands for the next launch of the game.
 */
#include <gtest/gtest.h>

#include "backend/documents/network_data.h"
#include "engine/system/files.h"
#include "meta/push/returning_player.h"
#include "platform/notifications/desktop_notifications.h"
#include "support/game_test.h"

namespace {

using Networking::NetworkRequestData;
using Status = platform::LocalNotifications::Status;

// There is no body text here, and the first test expects it to read as empty with no problem
// reported, so it is optional.
constexpr const char* kSettings = R"({"localNotificationData": {
    "loggedOffNotification": {"enabled": true, "title": "We miss you!", "loggOffDays": 1, "loggOffHours": 2,
                              "loggOffMinutes": 3},
    "loggedOffRewardMessage": {"Flowers": 10, "Coins": 0, "Powerups": 2, "title": "Welcome back!"}}})";

TEST(ReturningPlayer, ReadsTheNoticeAndItsReward) {
  std::string problem;
  const auto notice = ReadReturningPlayer(NetworkRequestData(kSettings), problem);
  EXPECT_EQ(problem, "");
  EXPECT_TRUE(notice.enabled);
  EXPECT_EQ(notice.title, "We miss you!");
  EXPECT_EQ(notice.bodyText, "");
  // One day, two hours and three minutes add up to 93,780 seconds.
  EXPECT_DOUBLE_EQ(notice.AbsenceSeconds(), 86400 + 7200 + 180);
  EXPECT_EQ(notice.flowers, 10);
  EXPECT_EQ(notice.powerups, 2);
  EXPECT_EQ(notice.rewardTitle, "Welcome back!");
}

// The texts fail in turn on missing settings, settings that are a number, a missing reward, an
// enabled flag that is a string, and an absence of zero. The last absence is negative: -2 hours
// and 30 minutes make -5,400 seconds.
TEST(ReturningPlayer, AMissingKeyOrNoAbsenceKeepsItOffWithNothingToPay) {
  for (const char* broken : {
           R"({})",
           R"({"localNotificationData": 4})",
           R"({"localNotificationData": {"loggedOffNotification": {"enabled": true, "loggOffDays": 1,
               "loggOffHours": 0, "loggOffMinutes": 0}}})",
           R"({"localNotificationData": {"loggedOffNotification": {"enabled": "yes", "loggOffDays": 1,
               "loggOffHours": 0, "loggOffMinutes": 0},
               "loggedOffRewardMessage": {"Flowers": 10, "Coins": 0, "Powerups": 2}}})",
           R"({"localNotificationData": {"loggedOffNotification": {"enabled": true, "loggOffDays": 0,
               "loggOffHours": 0, "loggOffMinutes": 0},
               "loggedOffRewardMessage": {"Flowers": 10, "Coins": 5, "Powerups": 2}}})",
           R"({"localNotificationData": {"loggedOffNotification": {"enabled": true, "loggOffDays": 0,
               "loggOffHours": -2, "loggOffMinutes": 30},
               "loggedOffRewardMessage": {"Flowers": 10, "Coins": 5, "Powerups": 2}}})",
       }) {
    std::string problem;
    const auto notice = ReadReturningPlayer(NetworkRequestData(broken), problem);
    EXPECT_NE(problem, "") << broken;
    EXPECT_FALSE(notice.enabled) << broken;
    // Some of these texts do hold a reward, such as 10 flowers and 2 power-ups. It must not leak
    // through, so that code which overlooks the enabled flag still has nothing to pay.
    EXPECT_EQ(notice.flowers + notice.coins + notice.powerups, 0) << broken;
  }
}

// A part with a zero or negative amount is left out together with its plus sign, so -3 flowers
// alone give an empty text.
TEST(ReturningPlayer, TheTextNamesWhatWasPaidAndNothingWhenNothingWas) {
  for (const auto& [flowers, coins, powerups, text] :
       std::initializer_list<std::tuple<int, int, int, const char*>>{
           {10, 0, 2, "You have received 10 Flowers + 2 Powerups"},
           {0, 250, 0, "You have received 250 Coins"},
           {10, 250, 2, "You have received 10 Flowers + 250 Coins + 2 Powerups"},
           {0, 0, 0, ""},
           {-3, 0, 0, ""}}) {
    EXPECT_EQ(ReturningPlayerText(flowers, coins, powerups), text);
  }
}

using DesktopNotices = GameTest;

TEST_F(DesktopNotices, AScheduleOutlastsTheGameAndAFiredNoticeCountsAsDelivered) {
  LoadScene("");
  double now = 1000;
  // The clock reads the local variable by reference, so assigning to it moves time for every
  // object built below.
  const auto clock = [&now] { return now; };
  platform::DesktopNotifications notices("notices-test.json", clock);
  const int first =
      notices.Schedule({.title = "Come back", .channel = "returningPlayerChannel", .fireTime = 1100});
  const int second = notices.Schedule({.title = "Flowers", .fireTime = 5000});
  EXPECT_GT(first, 0);
  EXPECT_NE(first, second);
  EXPECT_EQ(notices.StatusOf(first), Status::Scheduled);
  // Ids start above zero, which leaves 0 free to mean no notice.
  EXPECT_EQ(notices.StatusOf(0), Status::Unknown);

  // 1200 lies past the first notice's time of 1100 and before the second one's of 5000, so just
  // one has fired by the relaunch.
  now = 1200;
  platform::DesktopNotifications relaunched("notices-test.json", clock);
  EXPECT_EQ(relaunched.StatusOf(first), Status::Delivered);
  EXPECT_EQ(relaunched.StatusOf(second), Status::Scheduled);
  relaunched.Cancel(first);  // too late: it has fired
  EXPECT_EQ(relaunched.StatusOf(first), Status::Delivered);
  relaunched.Remove(first);
  relaunched.Cancel(second);
  EXPECT_EQ(relaunched.StatusOf(first), Status::Unknown);
  EXPECT_EQ(relaunched.StatusOf(second), Status::Unknown);
  // Both notices are gone by now, yet the new id must still be higher, so an id from an earlier
  // launch is not handed out twice.
  EXPECT_GT(relaunched.Schedule({.fireTime = 9000}), second);

  // Whatever the damage, nesting too deep among it, the notices are forgotten and new ones are kept.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // The first text has a number where the list belongs. The second nests 100,000 arrays, which
  // would exhaust the stack of a parser that recurses without a depth limit.
  for (const std::string& text : {std::string(R"({"notices": 3})"), R"({"notices": [)" + deep + "]}"}) {
    engine::Files::Write(engine::Files::Data("notices-test.json"), text);
    platform::DesktopNotifications damaged("notices-test.json", clock);
    EXPECT_EQ(damaged.StatusOf(second), Status::Unknown);
    EXPECT_GT(damaged.Schedule({.fireTime = 9000}), 0);
  }
}

}  // namespace
