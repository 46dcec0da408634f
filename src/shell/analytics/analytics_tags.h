#pragma once

#include <string>

// The vocabulary of the game-analytics service. `GameAnalyticsManager` repeats these names as its own.

/// The first part of a design event's id.
enum class GA_DesignEventType {
  guiClick,
  tutorial,
  mission,
  missionMilestone,
  quest,
  theme,
  set,
  videoAd,
  hogRoom,
  dailyReward
};

/// The last part of a design event's id.
enum class GA_DesignEventAction { started, completed, watched, claimed, on, off, clicked, selected };

/// Where currency flowed. A flow with `none` is not recorded.
enum class GA_ResourceEventItemType {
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

/// What a store purchase bought.
enum class GA_BusinessEventItemType { coins, flowers, powerups, offer, bundle, shopBooster };

/// Where a store purchase was made.
enum class GA_CartType { shop, offerPopup };

/// The segments that a player is sorted into.
enum class GA_CustomDimensions {
  wealth_poor_coins,
  wealth_medium_coins,
  wealth_rich_coins,
  wealth_poor_flowers,
  wealth_medium_flowers,
  wealth_rich_flowers,
  paying_none,
  paying_minnow,
  paying_dolphin,
  paying_whale
};

/// A value's name as the services receive it, such as "StartRound".
std::string ToString(GA_DesignEventType value);
std::string ToString(GA_DesignEventAction value);
std::string ToString(GA_ResourceEventItemType value);
std::string ToString(GA_BusinessEventItemType value);
std::string ToString(GA_CartType value);
std::string ToString(GA_CustomDimensions value);
