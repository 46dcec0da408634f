#pragma once

#include "shell/analytics/analytics_tags.h"

/// Owns the tags that every change of a balance carries.
class QuorinAnalyticsManager {
 public:
  /// Why a balance changed. A change with `none` is not recorded.
  enum class reasons {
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

  /// What a balance counts.
  enum class resources { coin, flower, powerup };
};
