/*
 * Checks that the lobby's album hint gives way when the highlighter is busy, without blocking the
 * lobby's other announcements. The fixture leaves the lobby, raises the player's level and
 * returns, because coming back is what sets off the hint.
 */
#include "bingo/tutorial/highlighter_manager.h"
#include "engine/menus/menu_manager.h"
#include "engine/ui/slider.h"
#include "player/player_manager.h"
#include "shell/dialogs/stackable_popups_manager.h"
#include "support/game_test.h"

namespace {

class Lobby : public GameTest {
 protected:
  /// Raises the player to the level behind another screen, and comes back with no popup.
  void ReturnAtLevel(int level) {
    ui::MenuManager::Instance->OpenMenu("CardSelection_MENU");
    StackablePopupsManager::Instance->Freeze();
    // Each pass adds exactly the experience missing for the next level, then waits. A player
    // already at the level skips the loop, so the call is then just a fresh return to the lobby.
    for (PlayerManager& player = *PlayerManager::Instance; player.Level() < level; Wait(0.5)) {
      player.AddXP(player.LevelMaxXP() - player.XP(), false);
    }
    StackablePopupsManager::Instance->ClearQueue();
    ui::MenuManager::Instance->OpenMenu("Lobby_MENU");
    Wait(1);
  }

  static float Track(const std::string& room) {
    return NodeWithId(room).Find("levelTrack")->Get<ui::Slider>()->Value();
  }
};

TEST_F(Lobby, AnAlbumHintThatHasToWaitHoldsNothingElseUp) {
  Play("include steps/to-lobby.play");
  NodeWithId("CollectiblesBTN").SetActive(true);
  // Holding another item lifted keeps the highlighter occupied, so the hint cannot show on the
  // first return.
  HighlighterManager::Instance->HighlightItem(NodeWithId("nextRoomBTN"));
  ReturnAtLevel(4);
  Play("absent #CollectiblesHintUIEG\nuntil #UnlockedCollectibles\nuntil #amber_orchard/focusFrame");
  EXPECT_FLOAT_EQ(Track("coral_cove"), 0.4F);
  EXPECT_EQ(Track("frost_peak"), 0);

  HighlighterManager::Instance->UnHighlightAll();
  ReturnAtLevel(4);
  Play("until #CollectiblesHintUIEG\ntap #CollectiblesBTN\nabsent #highlighterBGUIE 2");
  // The hint has been followed by now, so a further return must not bring it back.
  ReturnAtLevel(4);
  Play("absent #CollectiblesHintUIEG");
}

}  // namespace
