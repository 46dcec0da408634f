/*
 * Checks that each kind of reward reaches the right balance, or is refused with its name in the
 * log. The tests take a snapshot of the balances, pay, and compare the difference, while the
 * fixture collects the refusals from the log. Grants that the backend has already paid are tested
 * apart, since they may move the device's balances but must not be saved again.
 */
#include "meta/rewards/reward_grants.h"

#include "bingo/powerups/powerup_storage.h"
#include "bingo/round/session_rewards.h"
#include "engine/system/log.h"
#include "engine/system/prefs.h"
#include "meta/collectibles/collectibles_manager.h"
#include "meta/inbox/inbox_manager.h"
#include "player/player_prefs_keys.h"
#include "player/wallet/currency_manager.h"
#include "support/recorded_analytics.h"
#include "support/round_test.h"

namespace {

/// The balances that a reward can change.
struct Balances {
  // Now and the subtraction fill these by position, so a new field has to be added to both in the
  // same order.
  int coins = 0, flowers = 0, powerups = 0, commonPacks = 0, autoDaubs = 0;

  static Balances Now() {
    return {CurrencyManager::Instance->Coins(), CurrencyManager::Instance->Flowers(),
            PowerupStorage::Instance->GetTotalPowerupsCount(), CollectiblesManager::Instance->GetPackCount(0),
            engine::Prefs::GetInt(PlayerPrefsKeys::FreeAutoDaubs)};
  }
  Balances operator-(const Balances& before) const {
    return {coins - before.coins, flowers - before.flowers, powerups - before.powerups,
            commonPacks - before.commonPacks, autoDaubs - before.autoDaubs};
  }
  // Compares every field, so a reward that also moves a balance it should not touch fails the
  // test.
  bool operator==(const Balances&) const = default;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of Balances.
void PrintTo(const Balances& b, std::ostream* out) {
  *out << "coins " << b.coins << ", flowers " << b.flowers << ", power-ups " << b.powerups << ", packs "
       << b.commonPacks << ", auto-daubs " << b.autoDaubs;
}

class Grants : public RoundTest {
 protected:
  void SetUp() override {
    // Starts the account without power-ups, so that the counts by rarity further down begin at
    // zero.
    SignIn("set /newAccount/powerups {}");
    engine::Log::OnMessage().Subscribe(scope, [this](const engine::LogEntry& entry) {
      // A refusal is known by this phrase alone. If the log's wording changes, the list stays
      // empty and the tests that count refusals fail.
      if (entry.text.find("is not paid") != std::string::npos) refusals.push_back(entry.text);
    });
  }

  engine::Object scope;
  std::vector<std::string> refusals;
};

TEST_F(Grants, EachKindPaysItsOwnerOnceAndAnUnknownOneIsRefusedByName) {
  const Source source{.reason = Reason::LevelUp, .place = Place::reward, .item = Item::LevelUp};
  // Names are matched by case: DoubleDaub is known in two spellings, but coins in lower case is
  // refused. A known kind need not move these balances, as Key shows, and the amount of a card
  // pack is not a number of packs: 3 adds one.
  const struct {
    Reward reward;
    Balances paid;
    bool known;
  } cases[] = {
      {{"Coins", 40}, {.coins = 40}, true},
      {{"Coin", 7}, {.coins = 7}, true},
      {{"Flowers", 3}, {.flowers = 3}, true},
      {{"doubleDaub", 2}, {.powerups = 2}, true},
      {{"DoubleDaub", 1}, {.powerups = 1}, true},
      {{"Giftbox", 4}, {.powerups = 4}, true},
      {{"Powerups", 5}, {.powerups = 5}, true},
      {{"Super", 2}, {.powerups = 2}, true},
      {{"standardCardPack", 3}, {.commonPacks = 1}, true},
      {{"AutoDaubRounds", 2}, {.autoDaubs = 2}, true},
      {{"Key", 1}, {}, true},
      {{"coins", 500}, {}, false},
      {{"GiftBox2", 1}, {}, false},
      {{"", 9}, {}, false},
  };
  for (const auto& [reward, paid, known] : cases) {
    SCOPED_TRACE(reward.kind);
    EXPECT_EQ(PayoutOf(reward.kind).has_value(), known);
    const Balances before = Balances::Now();
    refusals.clear();
    EXPECT_EQ(PayReward(reward, {.source = source}), known);
    EXPECT_EQ(Balances::Now() - before, paid);
    if (known) {
      EXPECT_TRUE(refusals.empty());
    } else {
      ASSERT_EQ(refusals.size(), 1U);
      // The kind is searched for together with its amount, so an empty kind must still be
      // reported, as a gap before x9.
      EXPECT_NE(refusals[0].find(" " + reward.kind + " x" + std::to_string(reward.amount)), std::string::npos)
          << refusals[0];
    }
  }
}

TEST_F(Grants, WhatTheBackendPaidMovesOnlyTheDeviceAndNothingElseIsPaidSo) {
  RecordedAnalytics& analytics = RecordedAnalytics::Install();
  const Balances before = Balances::Now();
  const Grant granted{.source = {.reason = Reason::BuyingOffer, .place = Place::purchase},
                      .flight = Flight{},
                      .backing = Backing::Granted};
  // The two spellings of the single daub and the wild one add up to 2 + 1 + 1 = 4 power-ups.
  EXPECT_TRUE(PayRewards({{"Coins", 10}, {"singleDaub", 2}, {"Flowers", 4}, {"SingleDaub", 1}, {"wild", 1}},
                         granted));
  // Unlike the named power-ups above, random ones and auto-daub rounds are refused under a granted
  // backing, and neither may change a balance.
  EXPECT_FALSE(PayReward({"Powerups", 3}, granted));
  EXPECT_FALSE(PayReward({"AutoDaubRounds", 3}, granted));
  EXPECT_EQ(refusals.size(), 2U);
  EXPECT_EQ(Balances::Now() - before, (Balances{.coins = 10, .flowers = 4, .powerups = 4}));
  // One record for each currency and one for every power-up of the grant, in the order of the rewards.
  const auto earned = analytics.Take("resource");
  // Five rewards make three records, because the power-ups are summed into one that stands where
  // the first of them came.
  ASSERT_EQ(earned.size(), 3U) << testing::PrintToString(earned);
  EXPECT_NE(earned[0].find("coins"), std::string::npos) << earned[0];
  EXPECT_NE(earned[1].find("powerups"), std::string::npos) << earned[1];
  EXPECT_NE(earned[2].find("flowers"), std::string::npos) << earned[2];

  // Nothing of it was saved to the backend: the relaunch takes the server's balances.
  Wait(1);
  Play("relaunch\nuntil #Lobby_MENU");
  EXPECT_EQ(Balances::Now() - before, Balances{});
}

TEST_F(Grants, TheTallysCoinsFlowersAndPowerupsAreRewardsAndItsOtherKindsAreNot) {
  const Balances before = Balances::Now();
  const Grant plain{.source = {.reason = Reason::CompleteQuests}};
  EXPECT_TRUE(PayTallyReward(SessionRewardTypes::Coins, 5, plain));
  EXPECT_TRUE(PayTallyReward(SessionRewardTypes::Flowers, 6, plain));
  EXPECT_TRUE(PayTallyReward(SessionRewardTypes::Powerups, 7, plain));
  // These kinds of the tally have no payout, so each must return false and leave one refusal.
  for (const auto kind :
       {SessionRewardTypes::GiftBox, SessionRewardTypes::DaubXP, SessionRewardTypes::Missions})
    EXPECT_FALSE(PayTallyReward(kind, 9, plain));
  EXPECT_EQ(Balances::Now() - before, (Balances{.coins = 5, .flowers = 6, .powerups = 7}));
  ASSERT_EQ(refusals.size(), 3U);
  EXPECT_NE(refusals[0].find("GiftBox x9"), std::string::npos) << refusals[0];
}

TEST_F(Grants, AClaimedMessagePaysOnlyThePowerupsAmongItsItemsAndNamesTheUnknownOnes) {
  const Balances before = Balances::Now();
  // The 20 coins come from the number, and the item named Coins adds none. Wild counts in both
  // spellings, which makes two power-ups. Coins, Powerups and AutoDaubRounds are passed over
  // without a refusal, and laser is the one name reported.
  InboxManager::Instance->CollectItems(20, 0,
                                       {"Coins", "wild", "Powerups", "laser", "Wild", "AutoDaubRounds"});
  EXPECT_EQ(Balances::Now() - before, (Balances{.coins = 20, .powerups = 2}));
  ASSERT_EQ(refusals.size(), 1U);
  EXPECT_NE(refusals[0].find("laser x1"), std::string::npos) << refusals[0];
}

TEST_F(Grants, RandomPowerupsFollowTheSpreadThatIsAskedForOrTheRarityThatTheirKindNames) {
  PowerupStorage& storage = *PowerupStorage::Instance;
  const auto byRarity = [&] {
    // Indexed by rarity from 0 to 3, and a rarity outside that range would throw at the access.
    std::array<int, 4> counts{};
    for (const auto& [id, count] : storage.GetPlayerPowerups())
      counts.at(storage.GetPowerupRarity(id)) += count;
    return counts;
  };
  // The spread turns all 4 into epic ones, which are counted at index 2. The next reward has no
  // spread, and its 3 are all common.
  EXPECT_TRUE(PayReward({"Powerups", 4}, {.spread = [](int amount) { return PowerupDraw{.epic = amount}; }}));
  PayReward({"Powerups", 3}, {});
  EXPECT_EQ(byRarity(), (std::array{3, 0, 4, 0}));

  EXPECT_TRUE(PayRewards({{"Ultimate", 1}, {"Common", 1}, {"Super", 2}, {"Common", 1}}, {}));
  // Adds to the counts above: two common make 3 + 2 = 5, two super fill index 1, and one ultimate
  // fills index 3.
  EXPECT_EQ(byRarity(), (std::array{5, 2, 4, 1}));
  // The backend draws none.
  EXPECT_FALSE(PayRewards({{"Epic", 1}}, {.flight = Flight{}, .backing = Backing::Granted}));
  EXPECT_EQ(byRarity(), (std::array{5, 2, 4, 1}));
}

}  // namespace
