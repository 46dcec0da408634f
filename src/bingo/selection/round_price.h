#pragma once

#include <vector>

struct RoomProperties;

inline constexpr int kHighestBetLevel = 4;

/// What the player has chosen for the next round.
struct RoundChoice {
  int cardsCount = 2;
  int betLevel = 1;
  bool autoDaub = false;
  int freeAutoDaubs = 0;
};

/// Flowers that a round costs. Auto-daub costs one more card unless a free round is left.
int RoundPrice(const RoundChoice& choice, int cardCost);

/// Flowers that a round wins with one bingo on every card.
int FlowersForAllBingos(int cardsCount, int betLevel, int cardCost);

/// The number, from 1, of the first room whose highest bet is `betLevel`; 0 when there is none.
int RoomWithBet(const std::vector<RoomProperties>& rooms, int betLevel);
/// The number of the first room after that one with a higher bet; 0 when there is none.
int NextMaxBetRoom(const std::vector<RoomProperties>& rooms, int roomIndex);
