#pragma once

#include "bingo/powerups/powerup_types.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// The card of one bundle.
class Bundle final : public engine::Component {
 public:
  /// Fills the card. It has room for the first four power-ups, and hides whatever is 0.
  void Initialize(int coins, int flowers, const PowerupCounts& powerups, int offPercentage,
                  const std::string& productID, const std::string& id, const std::string& bundleName);
  void ShowPrice();

  int Coins = 0;
  int Flowers = 0;
  PowerupCounts Powerups;
  std::string ProductID;
  std::string ID;

 private:
  void Start() override;
  void ShowDiscount();
  void ShowPowerups();

  Field<ui::Text> CoinsTXT{this, "CoinsTXT"};
  Field<ui::Text> FlowersTXT{this, "FlowersTXT"};
  Field<ui::Text> PercentageOffTXT{this, "PercentageOffTXT"};
  Field<ui::Text> PriceTXT{this, "PriceTXT"};
  Field<ui::Text> BundleNameTXT{this, "BundleNameTXT"};
  Fields<ui::Text> powerupAmounts{this, "Powerup_AmountTXT"};
  Fields<ui::Image> powerupIcons{this, "Powerup_IMG"};
  int percentageOff = 0;
};
