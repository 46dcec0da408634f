#pragma once

#include "engine/scene/component.h"
#include "shell/analytics/analytics_tags.h"

/// Owns the tags that every change of a balance carries, and the settings of the maker's own analytics
/// endpoint.
class QuorinAnalyticsManager final : public engine::Component {
 public:
  static inline Ref<QuorinAnalyticsManager> Instance;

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

  /// From config.json. Nothing is sent there at present.
  std::string apiURL, user, app, secret;
  const std::string content = "application/json";

 private:
  void Awake() override;
};
