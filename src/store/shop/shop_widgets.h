#pragma once

#include <array>

#include "engine/menus/ui_element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// The rarities of power-ups as the settings name them, from the lowest.
inline constexpr std::array kRarities = {"common", "super", "epic", "ultimate"};

/// A tab of the shop: what shows while it is selected, and what shows while it is not.
class ShopPanel final : public engine::Component {
 public:
  void Select(bool selected);

 private:
  Fields<ui::Element> activeUIElements{this, "activeUIElements"};
  Fields<ui::Element> unactiveUIElements{this, "unactiveUIElements"};
};

/// The card of a power-up pack, and what it sells.
class PowerupPack final : public engine::Component {
 public:
  /// In coins; none for a pack that is sold for money.
  Setting<std::optional<int>> packPrice{this, "packPrice"};
  /// How many power-ups it holds of each rarity.
  Setting<std::vector<int>> counts{this, "counts", std::vector<int>(kRarities.size())};
  /// The catalogue's item, or the store's product.
  Setting<std::string> itemId{this, "itemId"};

  Field<Node> placeHolderParent{this, "placeHolderParent"};
  Fields<ui::Text> countTXTList{this, "countTXT"};
  Fields<ui::Image> iconList{this, "rarityIcon"};
  Field<ui::Text> priceTXT{this, "priceTXT"};
  Field<Node> coinBTN{this, "coinBTN"};
  Field<Node> purchaseBTNHolder{this, "purchaseBTN"};
  Field<ui::Text> purchaseBtnTXT{this, "PriceTXT"};
};

/// Where the icons and counts lie on a pack that shows a certain number of rarities.
class PowerupPlaceHolder final : public engine::Component {
 public:
  Fields<Node> ImageHolders{this, "ImageHolder"};
  Fields<Node> TextHolders{this, "TextHolder"};
};

/// One tile of the player's power-ups.
class PowerupShopContainer final : public engine::Component {
 public:
  Field<ui::Image> icon{this, "icon"};
  Field<ui::Text> amount{this, "amount"};
};
