#pragma once

#include "engine/scene/component.h"

namespace ui {
class Image;
class Menu;
class Popup;
}  // namespace ui

/// The gameplay screen's backdrop and its way out.
class GameplayMenu final : public engine::Component {
 public:
  /// Abandons the round for the lobby.
  void QuitRound();

 private:
  void Awake() override;
  void Start() override;
  void OnShow();
  /// After the first real round, card selection points out that the caller's speed can be changed.
  void checkCallerSpeedPref();
  void CloseQuitPopup();

  Field<ui::Menu> gameplayMenu{this, "Gameplay_MENU"};
  Field<ui::Popup> quitPopup{this, "QuitRound_PUP"};
  Field<ui::Image> gameplayBG{this, "gameplayBG"};
};
