#pragma once

#include <string>

// The game's own words for why a balance changed. `AnalyticsTracker` alone turns them into what each service
// expects.

/// Why a balance changed. A change for `none` is not recorded.
enum class Reason {
  none,
  RoundSummaryGiftbox,
  RoundSummaryGiftbox_SpecialRoom,
  FBShare,
  GamesparksReward,
  DailyCoinBonus,
  DailyFlowerBonus,
  BuyingFlowers,
  LevelUp,
  CompleteQuests,
  OutOfFlowersAd,
  FlowersVideoReward,
  SpinningWheel,
  LeaderboardRewards,
  CompleteMission,
  CompleteMissionMileStone,
  CompleteHOGGame,
  MakeBingo,
  MakeBingo_SpecialRoom,
  D7GiftBox,
  UpgradeCardBet,
  UpgradeCardBet_SpecialRoom,
  AutoDaub_SpecialRoom,
  IncreaseNumberOfCards_SpecialRoom,
  IncreaseNumberOfCards,
  StartRound,
  StartRound_SpecialRoom,
  AutoDaub,
  AutoDaub_specialRoom,
  BuyingCoins,
  BetLevelUpgrade,
  CoinsLobbyVideo,
  CoinSquare,
  CoinSquare_SpecialRoom,
  FacebookLogin,
  BuyingPowerups,
  BuyNewDaubberDesign,
  BuyNewFrameDesign,
  BuyNewAvatarDesign,
  BuyCommonCardPack,
  BuyRareCardPack,
  BuyEpicCardPack,
  DuringRound,
  BuyingOffer,
  BuyingBundle,
  DailyLoginReward,
  PowerupsVideoReward,
  DoublePaymentVideoReward,
  LevelUpVideoReward,
  ReturningPlayerReward,
  CompletedCardSet,
  CompletedTheme,
  FilledCardDuplicateBar,
  ClickerGame,
  CocktailGame,
  BuyFreeBooster
};

/// Where in the game a balance changed. A change at `none` is not recorded.
enum class Place {
  none,
  reward,
  gameLobby,
  profile,
  collectibles,
  duringRound,
  shop,
  purchase,
  buyPowerupsInGame,
  shopBooster
};

/// What a balance changed for, when it is not a product or a catalogue item: the gains' items first, then
/// those that only spends name.
enum class Item {
  none,
  videoAd,
  UpgradeCardBet,
  RoundSummaryGiftbox,
  FBShare,
  GamesparksReward,
  DailyCoinBonus,
  DailyFlowerBonus,
  BuyingFlowers,
  LevelUp,
  CompleteQuests,
  SpinningWheel,
  LeaderboardRewards,
  CompleteMissionMileStone,
  CompleteHOGGame,
  MakeBingo,
  BuyingCoins,
  FacebookLogin,
  BuyingPowerups,
  DuringRound,
  BuyingBundle,
  DailyLoginReward,
  ReturningPlayerReward,
  CompletedCardSet,
  CompletedTheme,
  FilledCardDuplicateBar,
  BuyingOffer,
  CoinSquare,
  AutoDaub,
  IncreaseNumberOfCards,
  StartRound,
  BetLevelUpgrade,
  BuyNewAvatarDesign,
  BuyNewDaubberDesign,
  BuyNewFrameDesign,
  BuyCommonCardPack,
  BuyRareCardPack,
  BuyEpicCardPack,
  BuyFreeBooster
};

/// Why, where and for what a balance changed: all that analytics learns of a grant or a spend beside its
/// amount and currency.
struct Source {
  Reason reason = Reason::none;
  Place place = Place::none;
  /// The room's number from 1, or 0 away from the rooms.
  int room = 0;
  Item item = Item::none;
  /// A product, pack or catalogue id, which names the item when `item` is `none`.
  std::string itemId = {};
};
