#pragma once

#include "engine/scene/component.h"

namespace ui {
class Menu;
}

/// Lets the daily offer and event popups show again, whenever the lobby opens on a day whose bonus is still
/// to come.
class CalculateDayLoginCount final : public engine::Component {
 public:
  static inline bool popupReady = false;

  CalculateDayLoginCount();

 private:
  void Start() override;
  void OnLobbyShow();

  Field<ui::Menu> lobby;
};
