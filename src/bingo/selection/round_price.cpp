/*
 * Works out flower prices, flower prizes and room lookups from the arguments alone, with no stored
 * state.
 */
#include "bingo/selection/round_price.h"

#include <cmath>
#include "bingo/rooms/room_properties.h"

namespace {

/// A card costs as much as this many bet levels.
constexpr float kBetLevelsPerCard = 2.5F;

}  // namespace

int RoundPrice(const RoundChoice& choice, int cardCost) {
  // Rounded up: a card cost of 5 gives 2 per level, and 6 gives 3.
  const int betLevelCost = static_cast<int>(std::ceil(float(cardCost) / kBetLevelsPerCard));
  const int autoDaubCost = choice.autoDaub && choice.freeAutoDaubs <= 0 ? cardCost : 0;
  // Two cards at 5, bet 3 and a paid auto-daub come to 10 + 4 + 5 = 19.
  return choice.cardsCount * cardCost + betLevelCost * (choice.betLevel - 1) + autoDaubCost;
}

int FlowersForAllBingos(int cardsCount, int betLevel, int cardCost) {
  // A single card earns the bet bonus twice: at cost 5 and bet 3, one card wins 9 and two win 14.
  const int betBonus = (cardsCount == 1 ? 2 : 1) * (betLevel - 1);
  return cardsCount * (cardCost + betBonus);
}

int RoomWithBet(const std::vector<RoomProperties>& rooms, int betLevel) {
  for (const RoomProperties& room : rooms) {
    if (room.maxBetLevel == betLevel) return room.RoomIndex + 1;
  }
  return 0;
}

int NextMaxBetRoom(const std::vector<RoomProperties>& rooms, int roomIndex) {
  for (const RoomProperties& room : rooms) {
    // Takes roomIndex as a position too, so the rooms have to stand in the list at their own
    // RoomIndex.
    if (room.RoomIndex > roomIndex && room.maxBetLevel > rooms.at(roomIndex).maxBetLevel)
      return room.RoomIndex + 1;
  }
  return 0;
}
