#pragma once

#include <cstdint>

#include "backend/receipts/receipt.h"

/// What was bought, as the store signed it.
struct JsonData {
  static JsonData FromJson(std::string_view json);

  std::string orderId;
  std::string packageName;
  std::string productId;
  std::int64_t purchaseTime = 0;
  int purchaseState = 0;
  std::string purchaseToken;
};

/// A payload with its purchase data read.
struct PayloadData : PayloadAndroid {
  static PayloadData FromJson(std::string_view json);

  ::JsonData JsonData;
};

/// A receipt taken wholly apart.
struct GooglePurchase : Receipt {
  static GooglePurchase FromJson(std::string_view json);

  /// True when the receipt holds the two texts that validation needs.
  bool IsWellFormed() const { return !PayloadData.json.empty() && !PayloadData.signature.empty(); }

  ::PayloadData PayloadData;
};

/// The two texts that validation needs, or two empty ones and a log line.
struct GooglePurchaseData {
  explicit GooglePurchaseData(std::string_view receipt);

  std::string inAppPurchaseData;
  std::string inAppDataSignature;
};
