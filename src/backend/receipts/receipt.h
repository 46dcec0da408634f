#pragma once

#include <string>
#include <string_view>

// Each reader leaves empty whatever the text does not hold, so a malformed receipt gives empty fields.

/// The store's receipt. For the phone platform's store, `Payload` is the text of a `PayloadAndroid`.
struct Receipt {
  static Receipt FromJson(std::string_view json);

  std::string Store;
  std::string TransactionID;
  std::string Payload;
};

/// The purchase data, and the store's signature over exactly that text.
struct PayloadAndroid {
  static PayloadAndroid FromJson(std::string_view json);

  std::string json;
  std::string signature;
};

/// The other phone platform's receipt has the same envelope.
using ApplePurchase = Receipt;
