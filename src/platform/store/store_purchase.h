#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// A purchase that the store has completed.
struct StorePurchase {
  static constexpr std::int64_t kMicrosPerUnit = 1'000'000;

  double Price() const { return static_cast<double>(priceMicros) / kMicrosPerUnit; }

  std::string productId;
  /// The store's receipt, which backend/receipts/ takes apart.
  std::string receipt;
  std::string isoCurrencyCode;
  /// The local price in millionths, which keeps 4.99 exact.
  std::int64_t priceMicros = 0;
  std::string transactionId;
  /// What the store calls the product, and says of it.
  std::string localizedTitle;
  std::string localizedDescription;
};

}  // namespace platform
