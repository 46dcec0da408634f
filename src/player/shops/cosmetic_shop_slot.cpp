/*
 * Draws one shop tile from a copy of its catalogue item. SetItem has to run before SetAsLocked,
 * which reads the copy to choose between the video button and the buy button.
 */
#include "player/shops/cosmetic_shop_slot.h"

#include "engine/loading/registration.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/localization/localization_manager.h"
#include "store/ads/rewarded_video_container.h"

namespace {
const engine::Registration<CosmeticShopSlot> kRegistration("CosmeticShopSlot");
}

CosmeticShopSlot::CosmeticShopSlot()
    : UnlockedObject(this, "UnlockedObject"),
      LockedObject(this, "LockedObject"),
      AdComponents(this, "AdComponents"),
      InUseObject(this, "InUseObject"),
      itemImage(this, "itemImage"),
      priceTXT(this, "priceTXT"),
      nameTXT(this, "nameTXT") {}

void CosmeticShopSlot::SetItem(const Networking::CosmeticItem& sold) {
  item = sold;
  GetNode().SetId(item.ItemID);
  priceTXT->SetNumber(item.price);
  // The name label is optional, so a tile layout may leave it out.
  if (nameTXT) nameTXT->SetText(Translate(item.name));
}

void CosmeticShopSlot::SetPicture(const engine::Picture& picture) { itemImage->SetPicture(picture); }

void CosmeticShopSlot::SetAsUnlocked() { ShowOnly(UnlockedObject->GetNode()); }

void CosmeticShopSlot::SetAsLocked() {
  ShowOnly(item.useAdToUnlock ? AdComponents->GetNode() : LockedObject->GetNode());
}

// Compares addresses, so `state` must be one of the four nodes listed; any other node would leave
// the foot of the tile empty.
void CosmeticShopSlot::ShowOnly(const Node& state) {
  for (Node* node :
       {InUseObject.Get(), &UnlockedObject->GetNode(), &LockedObject->GetNode(), &AdComponents->GetNode()}) {
    node->SetActive(node == &state);
  }
}
