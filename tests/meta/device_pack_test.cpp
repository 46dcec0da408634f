// A pack that the device draws by itself opens five cards of its kind and leaves the owned packs alone.
#include "meta/collectibles/collectibles_manager.h"
#include "support/game_test.h"

namespace {

class DevicePack : public GameTest {};

TEST_F(DevicePack, TheFreePacksKindDrawsACommonPackAndAnUnknownKindNothing) {
  Launch();
  Play("include steps/to-lobby.play");
  CollectiblesManager& album = *CollectiblesManager::Instance;
  const int owned = album.GetPackCount(0);
  album.OpenCardPack(7);
  EXPECT_TRUE(album.GetEarnedCards().empty());
  album.OpenCardPack(0);
  ASSERT_EQ(album.GetEarnedCards().size(), 5U);
  // The last slot of a common pack is rare or epic.
  EXPECT_NE(album.GetEarnedCards().back()->Rarity, Card::RarirtyTypes::Common);
  EXPECT_EQ(album.GetPackCount(0), owned);
  Play("until #OpeningPacks_MENU");
}

}  // namespace
