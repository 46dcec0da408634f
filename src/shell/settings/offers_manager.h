#pragma once

#include "engine/menus/menu.h"

/// Asks for a rating once an install, between rounds, when the player is past level 1.
class OffersManager final : public engine::Component {
 private:
  void Start() override;
  void CheckForRateUs();

  Field<ui::Popup> rateUsPUP{this, "rateUsPUP"};
  Field<ui::Menu> cardSelectionMenu{this, "cardSelectionMenu"};
  Field<ui::Menu> lobbyMenu{this, "lobbyMenu"};
};
