/*
 * Draws one kind of content from a weighted table and fills in only the amount that belongs to
 * that kind. The other amounts keep their zero defaults, so a caller can test each one.
 */
#include "bingo/loot/giftbox.h"

#include "bingo/rooms/random_weighted.h"

namespace {

constexpr float kCommonWeight = 0.4F;
constexpr float kRareWeight = 0.1F;

WeightedNumber Odds(ChestOutputItems item, float weight) { return {static_cast<int>(item), weight}; }

}  // namespace

// Half the card cost, rounded up: a cost of 5 gives 6 / 2 = 3, a cost of 4 gives 5 / 2 = 2.
int GiftboxFlowers(int cardCost, bool multiplayerRoom) { return multiplayerRoom ? 1 : (cardCost + 1) / 2; }

GiftboxContent DrawGiftbox(const GiftboxTerms& terms, engine::Random& random) {
  using enum ChestOutputItems;
  // A card pack takes its odds from coins and power-ups, a hidden object from flowers.
  const float pack = terms.cardPackAllowed ? kRareWeight : 0;
  const float hidden = terms.hiddenObjectsLeft ? kRareWeight : 0;
  // The weights add up to 1 in every case: 0.35, 0.1, 0.35, 0.1, 0.1 with both extras allowed, and
  // 0.4, 0.2, 0.4, 0, 0 with neither.
  const std::vector table = {Odds(Coins, kCommonWeight - pack / 2), Odds(Flowers, 2 * kRareWeight - hidden),
                             Odds(Powerups, kCommonWeight - pack / 2), Odds(HOGObjects, hidden),
                             Odds(CommonCardPack, pack)};
  const auto item =
      static_cast<ChestOutputItems>(RandomWeighted::PickRandom(0, static_cast<int>(Mixed), table, random));
  switch (item) {
    case Coins:
      return {.outputItems = item, .coins = terms.coins};
    case Flowers:
      return {.outputItems = item, .flowers = terms.flowers};
    case Powerups:
      return {.outputItems = item, .powerups = 1};
    case HOGObjects:
      return {.outputItems = item, .hogObjcets = 1};
    case CommonCardPack:
      return {.outputItems = item, .cardPacks = 1};
    default:
      return {};
  }
}
