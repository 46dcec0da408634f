/*
 * Checks how inbox messages are read from JSON, how their expiry is shown, and what claiming all
 * of them would ask for and pay. Damaged input never fails as a whole but falls back to empty
 * fields, so the later steps can work on any message list. The functions take messages as values
 * and return results, with no state between calls.
 */
#include <gtest/gtest.h>

#include "backend/documents/network_data.h"
#include "meta/inbox/inbox_data.h"

namespace {

TEST(InboxMessage, ReadsEveryFieldAndTakesDamagedRecords) {
  const InboxData full = InboxData::FromJson(R"({"id": "7", "isRead": true, "isClaimed": false, "title": "Hi",
      "description": "A gift", "expiration": 7200.9,
      "rewards": {"currencies": {"coins": 100, "flowers": 3}, "items": ["DoubleDaub", "SingleDaub"]}})");
  EXPECT_EQ(full.id, "7");
  EXPECT_TRUE(full.isRead);
  EXPECT_FALSE(full.isClaimed);
  EXPECT_EQ(full.title, "Hi");
  EXPECT_EQ(full.description, "A gift");
  EXPECT_FLOAT_EQ(full.expiration, 7200.9F);
  EXPECT_EQ(full.rewards.currencies.coins, 100);
  EXPECT_EQ(full.rewards.currencies.flowers, 3);
  EXPECT_EQ(full.rewards.items, (std::vector<std::string>{"DoubleDaub", "SingleDaub"}));
  EXPECT_TRUE(full.HasReward());

  // The cases go from text that is no JSON, through a wrong outermost type, to single fields of
  // the wrong type. A number is not turned into an id, nor the word yes into true.
  for (const char* damaged :
       {"", "{", "[1, 2]", "null", R"({"id": 5, "isRead": "yes", "rewards": 3})",
        R"({"rewards": {"currencies": [], "items": "DoubleDaub"}})",
        R"({"rewards": {"items": [1, null, {}]}})", R"({"expiration": "soon", "title": ["x"]})"}) {
    SCOPED_TRACE(damaged);
    const InboxData message = InboxData::FromJson(damaged);
    EXPECT_EQ(message.id, "");
    EXPECT_FALSE(message.isRead);
    EXPECT_EQ(message.rewards.currencies.coins, 0);
    EXPECT_TRUE(message.rewards.items.empty());
    EXPECT_FALSE(message.HasReward());
  }

  // The number and the text between the two objects are skipped, so the second message moves up to
  // index 1.
  const Networking::NetworkRequestData holder(R"({"messages": [{"id": "1"}, 4, "x", {"id": "2"}]})");
  const std::vector<InboxData> messages = ReadMessages(holder);
  ASSERT_EQ(messages.size(), 2);
  EXPECT_EQ(messages[1].id, "2");
  EXPECT_TRUE(ReadMessages(Networking::NetworkRequestData(R"({"messages": {}})")).empty());
}

TEST(InboxMessage, ExpiryShowsHoursBelowADayAndRoundedDaysAbove) {
  constexpr int kDay = 24 * 3600;
  // Hours are rounded up, so 3601 seconds show as 2h and a second less than a day as 24h. Days are
  // rounded to the nearest, with halves going to the even number: 1.5 and 2.5 both give 2d, while
  // 3.5 gives 4d. Negative times count as zero.
  const std::vector<std::pair<int, std::string>> cases = {{7200, "2h"},
                                                          {3601, "2h"},
                                                          {0, "0h"},
                                                          {1, "1h"},
                                                          {kDay - 1, "24h"},
                                                          {kDay, "1d"},
                                                          {kDay * 3 / 2, "2d"},
                                                          {kDay * 5 / 2, "2d"},
                                                          {kDay * 7 / 2, "4d"},
                                                          {kDay * 30, "30d"},
                                                          {-50, "0h"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(ExpiryText(seconds), text) << seconds;
}

InboxData Message(std::string id, bool read, bool claimed, int coins, std::vector<std::string> items) {
  InboxData message{.id = std::move(id), .isRead = read, .isClaimed = claimed};
  message.rewards.currencies.coins = coins;
  // Flowers follow from the coins, so a message of 50 coins also carries 5 flowers.
  message.rewards.currencies.flowers = coins / 10;
  message.rewards.items = std::move(items);
  return message;
}

TEST(InboxMessages, ClaimAllAsksForEveryOpenMessageButPaysOnlyTheUnclaimed) {
  const std::vector<InboxData> messages = {
      Message("a", true, false, 50, {"InstantBingo"}),   // read, unclaimed
      Message("b", false, false, 50, {"InstantBingo"}),  // unread
      Message("c", false, true, 900, {"Giftbox"}),       // claimed but unread: paid before
      Message("d", true, true, 700, {"DoubleDaub"}),     // done
  };
  EXPECT_EQ(OpenMessageCount(messages), 3);
  EXPECT_FALSE(IsAllReadAndClaimed(messages));
  // Message c is in the ids because it is still unread, but its 900 coins are left out. The sums
  // come from a and b alone: 50 + 50 coins and 5 + 5 flowers.
  const ClaimAllPlan plan = PlanClaimAll(messages);
  EXPECT_EQ(plan.ids, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(plan.coins, 100);
  EXPECT_EQ(plan.flowers, 10);
  // Equal items stay separate entries here; grouping them is the work of CountNames.
  EXPECT_EQ(plan.items, (std::vector<std::string>{"InstantBingo", "InstantBingo"}));

  const std::vector<InboxData> done = {messages[3]};
  EXPECT_EQ(OpenMessageCount(done), 0);
  EXPECT_TRUE(IsAllReadAndClaimed(done));
  EXPECT_TRUE(PlanClaimAll(done).ids.empty());
  // An empty inbox counts as finished, so callers need no case of their own for it.
  EXPECT_TRUE(IsAllReadAndClaimed({}));

  EXPECT_EQ(FindMessage(messages, "c")->rewards.currencies.coins, 900);
  // An unknown id gives null, so a caller must check the result before using it.
  EXPECT_EQ(FindMessage(messages, "z"), nullptr);
}

TEST(InboxMessages, CountsNamesInTheOrderTheyFirstAppear) {
  using Counts = std::vector<std::pair<std::string, int>>;
  EXPECT_EQ(CountNames({"DoubleDaub", "DoubleDaub", "SingleDaub"}),
            (Counts{{"DoubleDaub", 2}, {"SingleDaub", 1}}));
  // Equal names are added up even when another name stands between them.
  EXPECT_EQ(CountNames({"DoubleXP", "coins", "DoubleXP"}), (Counts{{"DoubleXP", 2}, {"coins", 1}}));
  EXPECT_TRUE(CountNames({}).empty());
}

}  // namespace
