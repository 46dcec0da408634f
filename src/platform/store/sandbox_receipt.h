#pragma once

#include <string>

namespace platform {

/// What the sandbox store signs its receipts with.
struct ReceiptSigner {
  std::string packageName;
  /// The seed of an Ed25519 key pair, in hexadecimal. Never log it.
  std::string signingKey;

  bool HasUsableKey() const;
  /// The receipt of a purchase completed now.
  std::string WriteReceipt(const std::string& orderId, const std::string& productId) const;
};

/// An id that no other purchase has, on any device.
std::string NewOrderId();

}  // namespace platform
