/*
 * Controls which menu and popup are open, and registers the "open", "close" and "back" verbs for
 * scene files. A verb finds its target when its step is created, and the step calls the current
 * manager when it runs. The manager holds at most one menu and one popup, and updates these
 * references before it hides or shows anything, because listeners may call back into it meanwhile.
 */
#include "engine/menus/menu_manager.h"

#include "engine/loading/binder.h"
#include "engine/loading/registration.h"
#include "engine/loading/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"

namespace ui {
namespace {

using engine::Node;
using engine::Ref;
using Step = std::function<void()>;

const engine::Registration<Menu> kMenu("Menu");
const engine::Registration<Popup> kPopup("Popup");
const engine::Registration<MenuManager> kManager("MenuManager",
                                                 {{"SetBackEnabled", &MenuManager::SetBackEnabled}});

const engine::Verb kOpen("open", [](Node& from, std::string_view id) -> Step {
  // A popup with this id is tried first; otherwise the id must lead to a menu.
  if (const Ref<Popup> popup = engine::Binder::FindOne(from, id).Get<Popup>()) {
    return [popup] { MenuManager::Instance->OpenPopup(*popup); };
  }
  return [menu = Ref<Menu>(engine::Binder::FindComponent<Menu>(from, id))] {
    MenuManager::Instance->OpenMenu(*menu);
  };
});

// Closes the popup or group around the node.
const engine::Verb kClose("close", [](Node& from, std::string_view /*unused*/) -> Step {
  if (const Ref<Popup> popup = from.GetInParents<Popup>())
    return [popup] { MenuManager::Instance->ClosePopup(*popup); };
  const Ref<Group> group = from.GetInParents<Group>();
  // A menu is a group too, so the nearest group can be the menu itself. It cannot be closed this
  // way, only replaced by another.
  if (!group || from.GetInParents<Menu>() == group.Get())
    throw std::invalid_argument("there is nothing to close here");
  return [group] { group->Hide(); };
});

const engine::Verb kBack("back", [](Node& /*from*/, std::string_view /*unused*/) -> Step {
  return [] { MenuManager::Instance->Back(); };
});

template <class Screen>
Screen& FindScreen(std::string_view id) {
  const Node* node = engine::Scenes::Root().Find(id);
  if (!node || !node->Get<Screen>())
    throw std::invalid_argument("There is no screen \"" + std::string(id) + "\"");
  return *node->Get<Screen>();
}

/// The topmost group, if it is a plain one with a `back` action: a sheet or panel over the menu and the
/// popup.
Group* PanelOnTop() {
  const std::vector<VisibleNode>& visible = Canvas::Visible();
  // Goes from the topmost node down. A plain group without a `back` action is passed over, while a
  // visible popup or menu ends the search.
  for (auto item = visible.rbegin(); item != visible.rend(); ++item) {
    Group* group = item->node->Get<Group>();
    if (!group || !group->Visible()) continue;
    if (item->node->Get<Popup>() || item->node->Get<Menu>()) return nullptr;
    if (group->back) return group;
  }
  return nullptr;
}

}  // namespace

void MenuManager::Awake() {
  Instance = this;
  Input::OnKey.Subscribe(this, &MenuManager::OnKey);
}

void MenuManager::LateStart() {
  // A menu that was opened before this point stays, and the first one is not shown.
  if (menu || first->empty()) return;
  menu = FindScreen<Menu>(*first);
  menu->ShowImmediate();
  OnMenuOpened.Raise(*menu);
}

void MenuManager::OpenMenu(Menu& opening) {
  if (menu == &opening) return;
  // Suppose A is open, B is opening, and A's hide listener opens C. The inner call hides B and
  // shows C, so the check below finds C in `menu` and B is not shown over it. An open popup is
  // left alone.
  if (const Ref<Menu> closing = std::exchange(menu, &opening)) closing->Hide();
  if (menu != &opening) return;  // A hide listener has opened another.
  opening.Show();
  OnMenuOpened.Raise(opening);
}

void MenuManager::OpenMenu(std::string_view id) { OpenMenu(FindScreen<Menu>(id)); }

void MenuManager::OpenNextMenu() {
  if (menu && !menu->next->empty()) OpenMenu(*menu->next);
}

void MenuManager::OpenPopup(Popup& opening) {
  // Closing one may open another, from its hide event.
  while (popup && popup != &opening) ClosePopup();
  // Whatever is left after the loop is `opening` itself, open already, so it is not shown a second
  // time.
  if (popup) return;
  popup = opening;
  opening.Show();
  OnPopupOpened.Raise(opening);
}

void MenuManager::OpenPopup(std::string_view id) { OpenPopup(FindScreen<Popup>(id)); }

void MenuManager::ClosePopup() {
  // The reference is cleared before hiding, so a popup opened by a hide listener is not lost.
  if (const Ref<Popup> closing = std::exchange(popup, nullptr)) closing->Hide();
}

void MenuManager::ClosePopup(const Popup& closing) {
  // A step from a popup that is no longer the open one does nothing.
  if (popup == &closing) ClosePopup();
}

bool MenuManager::IsOpen(std::string_view id) const {
  return (menu && menu->GetNode().Id() == id) || (popup && popup->GetNode().Id() == id);
}

void MenuManager::Back() {
  // An open popup shields the menu: if it has no action and is not closable, nothing happens.
  if (popup) {
    if (popup->back)
      popup->back();
    else if (popup->closable)
      ClosePopup();
  } else if (menu) {
    if (menu->back)
      menu->back();
    else if (!menu->previous->empty())
      OpenMenu(*menu->previous);
  }
}

void MenuManager::OnKey(Key key) {
  // Each manager takes over Instance when it awakes, so an earlier one ignores the key.
  if (key != Key::Back || Instance != this) return;
  // A panel's action runs even while back is disabled; the flag holds back only menus and popups.
  if (const Group* panel = PanelOnTop())
    panel->back();
  else if (backEnabled)
    Back();
}

}  // namespace ui
