#pragma once

#include <optional>
#include <set>

#include "engine/scene/component.h"

class CurrencyPacks;
class IAPProduct;
class ProductCard;
namespace Networking {
struct IAccountDetailsData;
struct IPurchasedResponse;
}  // namespace Networking
namespace platform {
struct StorePurchase;
}
namespace ui {
class Popup;
class Text;
}  // namespace ui

/// The one gateway to the store. It starts purchases, has the backend validate them, and hands each answer to
/// the feature that sold the product. A purchase stays with the store, which delivers it again after the next
/// login, until the account holds its content or the backend has refused it.
class IAPManager final : public engine::Component {
 public:
  using IAPProduct = ::IAPProduct;
  using PowerupsIAPProduct = ProductCard;
  using BoosterIAPProduct = ProductCard;

  static inline Ref<IAPManager> Instance;

  /// Raised once prices are known.
  engine::Event<> OnInitialize;
  /// Raised for every purchase that the store completes, before it is validated.
  engine::Event<> OnPurchaseSuccess;

  IAPManager();

  bool IsInitialized() const { return initialized; }
  /// Such as "USD 4.99"; "Loading..." until the store is ready, and for a product that it does not sell.
  std::string GetPackPrice(const std::string& productID) const;
  /// Writes that price, or "Loading..." in the player's language.
  void ShowPrice(ui::Text& text, const std::string& productID) const;

  /// The loading overlay shows until the purchase has ended.
  void BuyProductID(const std::string& productId);
  /// Both buy the coin or flower pack at that position.
  void BuyConsumable(int productIndex);
  void BuyNonConsumable(int productIndex) { BuyConsumable(productIndex); }
  /// For developers: credits a coin or flower pack without the store.
  void FakeBuy(const std::string& productId);

  /// Opens the popup that ends a purchase. That of a purchase from an earlier run, which nobody is waiting
  /// for, takes its turn among the popups that greet the player.
  void ShowOutcome(ui::Popup& popup) const;

  /// These two remember where the next purchase comes from.
  void SaveOpenedOfferID(const std::string& offerID, const std::string& offerCartType);
  void SaveOpenedBundleID(const std::string& bundleID) { openedBundleID = bundleID; }

  std::string openedOfferID, cartType, openedBundleID;

 private:
  /// How one kind of product is validated, reported and granted.
  struct Route;

  void Awake() override { Instance = this; }
  void Start() override;
  void OnPlayerLogin(const Networking::IAccountDetailsData& response, bool explicitLinking);
  /// Once the player is in, says that the store could not read back every pending purchase.
  void TellOfUnrestoredPurchase();
  std::vector<Ref<ProductCard>> Cards() const;

  // What the store reports.
  void OnInitialized();
  void OnInitializeFailed(const std::string& error);
  void ProcessPurchase(const platform::StorePurchase& args);
  void OnPurchaseFailed(const std::string& productId, const std::string& failureReason);

  void SuccessfulPurchase(const platform::StorePurchase& args);
  std::optional<Route> FindRoute(const platform::StorePurchase& args);
  bool IsPowerupPack(const std::string& productId) const;
  /// The older backend grants coin and flower packs only: anything else it would take money for and give
  /// nothing.
  bool BackendGrants(const std::string& productId) const;
  void OnValidated(const platform::StorePurchase& args, const Route& route,
                   const Networking::IPurchasedResponse& response);
  /// Tells the store that the purchase is complete once the saves that credited it have reached the backend.
  void ConfirmOnceSaved(const std::string& transactionId);
  void ShowFailure() { ShowOutcome(*purchaseFailedPUP); }
  void EndPurchase();

  Field<CurrencyPacks> packs{this, "currencyPacks"};
  /// The shop's page of boosters, whose cards are the boosters for money.
  Field<Node> boosterPage{this, "boosterPage"};
  Fields<PowerupsIAPProduct> powerupsProducts{this, "powerupsProducts"};
  Field<ui::Popup> purchaseFailedPUP{this, "purchaseFailedPUP"};
  Field<ui::Popup> purchaseNotRestoredPUP{this, "purchaseNotRestoredPUP"};
  bool initialized = false, loggedIn = false, unrestored = false;
  /// From the tap on a price until that purchase has ended.
  bool playerIsWaiting = false;
  /// The transactions that are being validated or are done with, which a second delivery must not grant
  /// again.
  std::set<std::string> takenTransactions;
};
