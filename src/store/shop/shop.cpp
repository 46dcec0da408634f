#include "store/shop/shop.h"

#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"

namespace {

const engine::Registration<Shop> kRegistration("Shop",
                                               {{"Open", &Shop::Open}, {"OpenPanel", &Shop::OpenPanel}});

}  // namespace

Shop::Shop() : MyPopup(this, "MyPopup"), panels(this, "shopPanel") {}

void Shop::Open(int panelIndex) {
  ui::MenuManager::Instance->OpenPopup(*MyPopup);
  OpenPanel(panelIndex);
}

void Shop::OpenPanel(int panelIndex) {
  for (int i = 0; i < panels.Count(); ++i) panels[i]->ChangeVisibility(i == panelIndex);
}
