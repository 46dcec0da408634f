#pragma once

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"
#include "meta/rewards/reward_types.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// One pack tile of the packs window: an open button while packs of its kind are owned, a buy button at its
/// price otherwise.
class PackUI final : public engine::Component {
 public:
  /// Currency, price and the store part of the catalogue id, from the settings.
  InGamePrice PackPricing;
  Setting<engine::Picture> packSprite{this, "packSprite"};

  void InitializePackVisuals();
  void UpdatePackUI(int packIndex);
  /// Holds the open button for a second, so that a pack is not opened twice by one double tap.
  void ButtonInteractable();

 private:
  Field<ui::Button> OpenPackButton{this, "OpenPackButton"};
  Field<ui::Button> BuyPackButton{this, "BuyPackButton"};
  Field<ui::Image> packCurrencyIMG{this, "packCurrencyIMG"};
  Field<ui::Text> PackPriceTXT{this, "PackPriceTXT"};
  Field<ui::Text> PackAvaliableAmountTXT{this, "PackAvaliableAmountTXT"};
  SequenceHandle holding;
};
