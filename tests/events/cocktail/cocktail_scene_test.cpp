/*
 * Checks that the cocktail scene, loaded over the lobby with no event chosen, first creates its
 * manager, then closes by itself and leaves the lobby menu showing.
 */
#include <gtest/gtest.h>

#include "engine/menus/menu_manager.h"
#include "events/cocktail/cocktail_event_manager.h"
#include "events/events_manager.h"
#include "support/game_test.h"

namespace {

class CocktailScene : public GameTest {};

TEST_F(CocktailScene, OpenedForNoEventItGoesBackToTheLobby) {
  Play("include steps/to-lobby.play");
  Quorin::Event::EventsManager::Instance->SceneOpened("events/cocktail_game");
  engine::Scenes::Load("events/cocktail_game", engine::Scenes::Mode::Additive);
  Step();
  ASSERT_TRUE(CocktailEventManager::Instance);
  Wait(1);
  EXPECT_FALSE(CocktailEventManager::Instance);
  Play("until #Lobby_MENU");
}

}  // namespace
