/*
 * Checks that reward names map to types and pictures by exact spelling, and currency names to a
 * currency.
 */
#include "meta/rewards/rewards_info.h"

#include "support/game_test.h"

namespace {

using Rewards = GameTest;

TEST_F(Rewards, NamesAreExactAndEveryKindHasItsOwnIcon) {
  LoadScene(R"(<Include file="meta/rewards_info.xml"/>)");
  const RewardsInfo& info = *RewardsInfo::Instance;
  // "GiftBox" and "coins" differ from known names by one capital and must find nothing.
  // "standardCardPack" has a picture though its type is None, so a lookup by name cannot rest on
  // the type alone.
  const struct {
    const char* name;
    RewardType type;
    const char* icon;
  } cases[] = {{"Coins", RewardType::Coins, "items/coins_3"},
               {"Giftbox", RewardType::Giftbox, "powerups/giftBox"},
               {"TripleDaub", RewardType::TripleDaub, "powerups/tripleDaub"},
               {"standardCardPack", RewardType::None, "items/card_pack"},
               {"GiftBox", RewardType::None, nullptr},
               {"coins", RewardType::None, nullptr},
               {"", RewardType::None, nullptr}};
  for (const auto& [name, type, icon] : cases) {
    EXPECT_EQ(RewardsInfo::GetRewardType(name), type) << name;
    EXPECT_TRUE(info.GetRewardSprite(name) == (icon ? engine::Picture::Named(icon) : engine::Picture()))
        << name;
  }
  // The same reward has two pictures: coins_2 by type, coins_3 by name.
  EXPECT_TRUE(info.GetRewardSprite(RewardType::Coins) == engine::Picture::Named("items/coins_2"));
  EXPECT_EQ(RewardsInfo::GetCurrencyType("Coins"), CurrencyType::Coins);
  // An unknown currency name falls back to Flowers.
  EXPECT_EQ(RewardsInfo::GetCurrencyType("coins"), CurrencyType::Flowers);
}

}  // namespace
