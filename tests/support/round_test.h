#pragma once

#include "bingo/cards/bingo_card.h"
#include "bingo/rooms/game_manager.h"
#include "bingo/round/bingo_manager.h"
#include "engine/menus/menu_manager.h"
#include "support/game_test.h"

/// A test that signs in and then starts rounds directly, without paying for them.
class RoundTest : public GameTest {
 protected:
  struct Choice {
    int cards = 1, bingosPerCard = 1, bet = 1;
    bool autoDaub = false;
    /// Drawn from the room unless given.
    int bingos = 0;
    std::vector<int> calls;
  };

  /// Plays `setup`, such as `set` lines, before the sign-in.
  void SignIn(const std::string& setup = {}) {
    Launch();
    Play(setup + "\ninclude steps/sign-in.play\n");
  }

  /// Starts a round of the current room and opens the gameplay screen; the first call is a second away.
  void StartRound(const Choice& choice) {
    Manager().InitializeSession(GameManager::Instance->GetCurrentRoom(), choice.cards, choice.bingosPerCard,
                                choice.bet, false, choice.autoDaub, choice.bingos, choice.calls);
    ui::MenuManager::Instance->OpenMenu("Gameplay_MENU");
    Wait(0.5);
  }

  static BingoManager& Manager() { return *BingoManager::Instance; }
  static BingoCard& Card(int index) { return *Manager().GetActiveCards().at(index); }
};
