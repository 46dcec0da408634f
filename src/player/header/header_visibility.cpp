#include <algorithm>

#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"

/// Shows the header on the menus that the scene lists, and hides it on every other.
class HeaderVisibility final : public engine::Component {
 private:
  void Start() override {
    ui::MenuManager::Instance->OnMenuOpened.Subscribe(this, [this](const ui::Menu& opened) {
      header->ChangeVisibility(std::ranges::count(*menus, opened.GetNode().Id()) > 0);
    });
  }

  Field<ui::Element> header{this, "header"};
  Setting<std::vector<std::string>> menus{this, "menus"};
};

namespace {
const engine::Registration<HeaderVisibility> kRegistration("HeaderVisibility");
}
