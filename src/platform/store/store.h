#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/callback.h"
#include "platform/store/store_purchase.h"

namespace platform {

enum class ProductType { Consumable, NonConsumable };
void ParseValue(std::string_view text, ProductType& type);

/// A product that the game wants to sell.
struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

/// What the store says about a registered product.
struct StoreProduct {
  /// The currency code and the price, such as "USD 4.99".
  std::string PriceText() const;

  std::string id;
  std::string title;
  std::string isoCurrencyCode;
  std::int64_t priceMicros = 0;
  bool availableToPurchase = false;
};

/// The store that sells for real money. It answers later, on the main thread. A completed purchase stays
/// pending, also across restarts, until the game confirms it.
class Store {
 public:
  /// Reasons come as names, such as "UserCancelled".
  struct Listener {
    engine::Callback<const std::string& /*reason*/> onInitializeFailed;
    engine::Callback<const StorePurchase&> processPurchase;
    engine::Callback<const std::string& /*productId*/, const std::string& /*reason*/> onPurchaseFailed;
    engine::Callback<> onInitialized;
  };

  virtual ~Store() = default;

  virtual void Initialize(const std::vector<ProductDefinition>& products, Listener listener) = 0;
  /// Nothing for a product that was not registered.
  virtual std::optional<StoreProduct> FindProduct(const std::string& id) const = 0;
  virtual void InitiatePurchase(const std::string& productId) = 0;
  /// Finds the purchases that earlier runs left pending, and tells whether it could read them all.
  virtual void RestoreTransactions(engine::Callback<bool> done) = 0;
  /// Hands every pending purchase to the listener again.
  virtual void DeliverPendingPurchases() = 0;
  virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
};

}  // namespace platform
