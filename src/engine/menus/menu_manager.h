#pragma once

#include "engine/menus/menu.h"

namespace ui {

enum class Key;

/// Opens and closes the menus and popups of its scene, and answers the back key.
class MenuManager final : public engine::Component {
 public:
  static inline Ref<MenuManager> Instance;

  /// Raised at every opening, after the screen's own show event.
  engine::Event<Menu&> OnMenuOpened;
  engine::Event<Popup&> OnPopupOpened;

  /// Hides the open menu and leaves the popup alone. Opening the menu that is open does nothing.
  void OpenMenu(Menu& menu);
  /// By its id; throws when there is none.
  void OpenMenu(std::string_view id);
  void OpenNextMenu();
  /// Replaces the open popup, whose hide event fires.
  void OpenPopup(Popup& popup);
  void OpenPopup(std::string_view id);
  /// Closes whichever popup is open.
  void ClosePopup();
  /// Closes that popup if it is the open one.
  void ClosePopup(const Popup& popup);

  Ref<Menu> CurrentMenu() const { return menu; }
  Ref<Popup> CurrentPopup() const { return popup; }
  bool IsOpen(std::string_view id) const;

  /// What the back key does: the popup's `back` action or its closing; else the menu's, or its previous menu.
  void Back();
  bool BackEnabled() const { return backEnabled; }
  void SetBackEnabled(bool value) { backEnabled = value; }

 private:
  void Awake() override;
  void LateStart() override;
  void OnKey(Key key);

  /// The id of the menu that opens with the scene.
  Setting<std::string> first{this, "first"};
  Ref<Menu> menu;
  Ref<Popup> popup;
  bool backEnabled = true;
};

}  // namespace ui
