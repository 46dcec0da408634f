#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/store/store.h"

/// A card that sells one of the store's products.
class ProductCard : public engine::Component {
 public:
  Setting<std::string> ProductID{this, "ProductID"};
  Setting<platform::ProductType> ProductType{this, "ProductType"};
  Field<ui::Text> PriceTXT{this, "PriceTXT"};
};

/// The card of a coin or a flower pack.
class IAPProduct final : public ProductCard {
 public:
  static constexpr int kCoins = 0, kFlowers = 1;

  Setting<int> CurrencyID{this, "CurrencyID"};
  /// The amount, until the settings give another.
  Setting<int> Value{this, "Value"};
  Field<ui::Text> ValueTXT{this, "ValueTXT"};
  OptionalField<ui::Text> ExtraValueTXT{this, "ExtraValueTXT"};
  Field<ui::Image> ProductVisual{this, "ProductVisual"};
};
