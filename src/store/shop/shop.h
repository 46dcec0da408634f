#pragma once

#include "bingo/powerups/powerup_types.h"
#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

class PowerupPack;
class PowerupPlaceHolder;
class PowerupShopContainer;
class ShopPanel;
namespace Networking {
class NetworkData;
struct IAccountDetailsData;
struct IPurchasedResponse;
}  // namespace Networking
namespace ui {
class Popup;
class Text;
}  // namespace ui

/// The shop popup: its tabs, the player's power-ups, and the packs of them that coins or money buy.
class Shop final : public engine::Component {
 public:
  using ShopPanel = ::ShopPanel;
  enum Panel { kCoins, kFlowers, kPowerups, kBooster };
  static constexpr int kNoPack = -1;

  static inline Ref<Shop> Instance;

  Shop();

  /// Opens the popup on a tab.
  void Open(int panelIndex);
  /// Selects a tab; an index that has none deselects them all.
  void OpenPanel(int panelIndex);

  /// Buys the pack at that position for money.
  void PurchasePowerUps(int powerupsPack);
  /// Buys the pack at that position for coins.
  void BuyPowerups(int powerupsPack);
  /// Grants the power-ups of a validated purchase.
  void BoughtPowerup(const Networking::IPurchasedResponse& response);
  /// Draws what the pack at that position might hold, and grants nothing. Empty when there is no such pack.
  PowerupCounts GetPowerupPack(int packIndex) const;

  Field<ui::Popup> MyPopup;
  /// The position of the pack last bought for money.
  int purchaseBoughtID = kNoPack;

 private:
  void Awake() override;
  void Start() override;
  void OnPlayerLogin(const Networking::IAccountDetailsData& response, bool explicitLinking);
  /// Takes the power-up packs' prices, draws and items from the settings' `shopData`.
  void InitializePacks(const Networking::NetworkData& shopData);
  void OnPopupShow();
  /// Fills the success popup too. False when the answer lists nothing.
  bool GrantPack(const Networking::IPurchasedResponse& response);

  static void InitializePacksData(PowerupPack& pack, const Networking::NetworkData& GSPack,
                                  const std::string& itemId);
  void InitializePacksVisuals(PowerupPack& pack);
  /// Stretches `item` over `place`; with `revertParent` it then goes back to its parent, and stays that size.
  static void SetRectPlace(Node& item, Node& place, bool revertParent);
  engine::Picture GetPowerupImage(std::string_view type) const;
  void UpdatePowerupPackAmounts();
  void UpdatePlayerPowerupsVisuals();
  void ResetPowerupContainers();
  /// Shows the first hidden tile; empty when all are in use.
  Ref<PowerupShopContainer> PullUnusedPowerupShopContainer();

  Fields<ShopPanel> panels{this, "panels"};
  Fields<PowerupPack> powerupPacksList{this, "powerupPacksList"};
  /// Entry k lays out a pack that shows k + 1 rarities.
  Fields<PowerupPlaceHolder> powerupPackPlaceHolders{this, "powerupPackPlaceHolder"};
  Fields<PowerupShopContainer> powerupItemContainers{this, "powerupItemContainer"};
  Fields<ui::Text> powerupPackCounts{this, "powerupPackCount"};
  // One for each rarity.
  Setting<std::vector<engine::Picture>> raritySprites{this, "raritySprites"};
  Fields<Node> rarityParents{this, "rarityParent"};

  Field<ui::Popup> puPurchaseSuccessfulPUP{this, "puPurchaseSuccessfulPUP"};
  Field<ui::Text> puSuccessfulPUPAmountTXT{this, "puSuccessfulPUPAmountTXT"};
  Field<Node> puSuccessfulPUPIcon{this, "puSuccessfulPUPIcon"};
  bool packsInitialized = false;
};
