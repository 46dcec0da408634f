#pragma once

namespace engine {
class Random;
}

/// What a gift box can hold.
enum class ChestOutputItems { Coins, Flowers, Powerups, HOGObjects, CommonCardPack, Mixed };

/// The content of one opened gift box.
struct GiftboxContent {
  ChestOutputItems outputItems = ChestOutputItems::Coins;
  int coins = 0;
  int flowers = 0;
  int powerups = 0;
  int hogObjcets = 0;
  int cardPacks = 0;
};

/// What decides the odds and the amounts of a gift box.
struct GiftboxTerms {
  bool hiddenObjectsLeft = false;
  bool cardPackAllowed = false;
  int coins = 0;
  int flowers = 0;
};

/// The flowers in a gift box of a room.
int GiftboxFlowers(int cardCost, bool multiplayerRoom);

GiftboxContent DrawGiftbox(const GiftboxTerms& terms, engine::Random& random);
