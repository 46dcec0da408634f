/*
 * Registers the shop's widget types and switches a tab's elements when it is selected or left.
 */
#include "store/shop/shop_widgets.h"

#include "engine/loading/registration.h"

namespace {

const engine::Registration<ShopPanel> kPanelRegistration("ShopPanel");
const engine::Registration<PowerupPack> kPackRegistration("PowerupPack");
const engine::Registration<PowerupPlaceHolder> kPlaceHolderRegistration("PowerupPlaceHolder");
const engine::Registration<PowerupShopContainer> kContainerRegistration("PowerupShopContainer");

}  // namespace

void ShopPanel::Select(bool selected) {
  for (const Ref<ui::Element>& element : activeUIElements) element->ChangeVisibility(selected);
  // Runs second, so an element in both lists ends with the visibility set here.
  for (const Ref<ui::Element>& element : unactiveUIElements) element->ChangeVisibility(!selected);
}
