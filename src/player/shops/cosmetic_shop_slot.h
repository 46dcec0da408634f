#pragma once

#include "backend/cosmetic_catalog.h"
#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

class RewardedVideoContainer;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// One tile of a cosmetic shop. It shows one thing at its foot: that it is in use, or the button that uses
/// it, buys it or plays a video for it.
class CosmeticShopSlot final : public engine::Component {
 public:
  CosmeticShopSlot();

  void SetItem(const Networking::CosmeticItem& sold);
  void SetPicture(const engine::Picture& picture);
  /// The item's display name, untranslated.
  const std::string& GetName() const { return item.name; }
  /// In coins; 0 or less is free.
  int GetPrice() const { return item.price; }
  const std::string& ItemID() const { return item.ItemID; }

  void SetAsInUse() { ShowOnly(*InUseObject); }
  void SetAsUnlocked();
  void SetAsLocked();

  /// The button that uses the item, and the one that buys it.
  Field<ui::Button> UnlockedObject, LockedObject;
  Field<RewardedVideoContainer> AdComponents;

 private:
  void ShowOnly(const Node& state);

  Field<Node> InUseObject;
  Field<ui::Image> itemImage;
  Field<ui::Text> priceTXT;
  OptionalField<ui::Text> nameTXT;
  Networking::CosmeticItem item;
};
