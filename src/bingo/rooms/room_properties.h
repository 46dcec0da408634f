#pragma once

#include <string>
#include <vector>

#include "bingo/round/session_properties.h"
#include "engine/graphics/picture.h"

namespace engine {
class Random;
}

/// A room as its designer made it (assets/data/rooms.json), with the tuning that the server sent at login.
struct RoomProperties {
  struct Range {
    float min = 0, max = 0;
  };

  /// Draws one round's parameters; the bet is left for the round to set.
  SessionProperties CalculateSessionProperties(engine::Random& random) const;
  int HOGObjectsCount() const { return static_cast<int>(HOGObjectNames.size()); }

  int RoomIndex = 0;
  /// The name that its pictures and hidden objects are filed under, such as "tulip_meadow".
  std::string Id;
  /// In English; translate it before showing it.
  std::string RoomName;
  /// The hue of its ribbon and frame, such as "pink".
  std::string Hue;
  engine::Picture Thumbnail, Splash;

  int minNumberOfBingos = 25, maxNumberOfBingos = 35;
  int minCalls = 39, maxCalls = 47;
  /// The share of the calls that come from the player's numbers is the `min` of the first range.
  std::vector<Range> correctCallsPercentageBasedOnCards;
  int maxCardsCount = 4, maxBetLevel = 3;
  int daubXP = 1, wrongDaubXP = 1;
  /// The price of one card, and the base of the bingo rewards.
  int cardCost = 1;
  /// 0 for coins, 1 for flowers.
  int currencyType = 0;
  int requiredLevel = 0;

  int HOGCoinsReward = 0, HOGFlowersReward = 0;
  /// Shown behind the round.
  engine::Picture HOGRoomImage;
  std::vector<std::string> HOGObjectNames;

  int minAIPlayers = 0, maxAIPlayers = 0;
  /// Online, each simulated player makes about this many bingos over 75 calls.
  float multiplayerMinAIDifficulty = 0, multiplayerMaxAIDifficulty = 0;
  bool IsMultiplayer = false;
  /// The step of the win-rate compensation.
  float winRate = 0;
  float minPlayersToCardsRatio = 0.39F, maxPlayersToCardsRatio = 0.41F;
};
