#pragma once

#include "engine/menus/ui_element.h"

namespace ui {

/// A full screen; one is open at a time. Open it through the MenuManager.
class Menu final : public Group {
 public:
  /// The id of the menu that follows it, and of the one that the back key leads to unless it has a `back`
  /// action.
  Setting<std::string> next{this, "next"};
  Setting<std::string> previous{this, "previous"};
};

/// A window over the menu; at most one is open. Open and close it through the MenuManager.
class Popup final : public Group {
 public:
  /// Whether the back key closes it, when it has no `back` action.
  Setting<bool> closable{this, "closable", true};
};

}  // namespace ui
