// The opening screen shows a pack's results only after its pack has burst open, however the openings before
// it ended.
#include "meta/collectibles/collectibles_manager.h"
#include "meta/collectibles/opening_packs_menu.h"
#include "support/game_test.h"

namespace {

class PackOpening : public GameTest {};

TEST_F(PackOpening, NoResultsShowBeforeThePackOpens) {
  Launch();
  // The album opens from level 4.
  Play("include steps/level-four.play\ninclude steps/past-the-album.play");
  CollectiblesManager& album = *CollectiblesManager::Instance;

  // Left while its cards turn, and opened again at once.
  album.OpenCardPack(1);
  Play("until #OpeningPacks_MENU\nwait 4.5");
  OpeningPacksMenu::Instance->OpenCollectiblesMenu();
  Play("until #Collectibles_MENU");
  album.OpenCardPack(1);
  Play(
      "until #OpeningPacks_MENU\nwait 1.5\nabsent #openingOkBTN\nabsent #CardVisuals\nuntil #openingOkBTN "
      "10");

  // A pack that comes while the results of another are up.
  album.OpenCardPack(1);
  Play("wait 1\nabsent #openingOkBTN\nabsent #CardVisuals\nuntil #openingOkBTN 10\ntap #openingOkBTN");
  Play("until #Collectibles_MENU");
}

}  // namespace
