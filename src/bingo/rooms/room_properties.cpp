/*
 * Draws the size of a round from a room's ranges: the cards follow from the bingos, and the
 * simulated players from the cards. With 30 bingos, 4 cards per bingo and 0.4 players per card,
 * that is 120 cards and 48 players.
 */
#include "bingo/rooms/room_properties.h"

#include <cmath>

#include "engine/system/random.h"

namespace {

constexpr float kFewestCardsPerBingo = 3.5F;
constexpr float kMostCardsPerBingo = 4.5F;

}  // namespace

SessionProperties RoomProperties::CalculateSessionProperties(engine::Random& random) const {
  const float playersPerCard = random.Range(minPlayersToCardsRatio, maxPlayersToCardsRatio);
  // The integer range excludes its upper end, hence the + 1.
  const int bingos = random.Range(minNumberOfBingos, maxNumberOfBingos + 1);
  const float cardsPerBingo = random.Range(kFewestCardsPerBingo, kMostCardsPerBingo);
  const int calls = random.Range(minCalls, maxCalls + 1);
  // Cards are cut to a whole number while players are rounded to the nearest: 99.9 cards become
  // 99, and 39.6 players become 40.
  const int cards = static_cast<int>(cardsPerBingo * static_cast<float>(bingos));
  return {.CardsCount = cards,
          .AIPlayersCount = static_cast<int>(std::nearbyint(playersPerCard * static_cast<float>(cards))),
          .BingoCount = bingos,
          .CallsCount = calls,
          .MultiplayerMinAIDifficulty = multiplayerMinAIDifficulty,
          .MultiplayerMaxAIDifficulty = multiplayerMaxAIDifficulty,
          .IsMultiplayer = IsMultiplayer,
          .winRate = winRate};
}
