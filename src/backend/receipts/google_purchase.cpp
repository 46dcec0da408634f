/*
 * Unwraps a receipt whose layers are JSON texts nested as strings: the receipt's Payload is parsed
 * for json and signature, and that json in turn for the purchase fields. GooglePurchaseData runs
 * the whole chain but keeps only the signed text and its signature.
 */
#include "backend/receipts/google_purchase.h"

#include "backend/documents/network_data.h"
#include "engine/system/log.h"

JsonData JsonData::FromJson(std::string_view json) {
  const Networking::NetworkRequestData fields(json);
  return {.orderId = fields.GetString("orderId").value_or(""),
          .packageName = fields.GetString("packageName").value_or(""),
          .productId = fields.GetString("productId").value_or(""),
          .purchaseTime = fields.GetLong("purchaseTime").value_or(0),
          .purchaseState = fields.GetInt("purchaseState").value_or(0),
          .purchaseToken = fields.GetString("purchaseToken").value_or("")};
}

PayloadData PayloadData::FromJson(std::string_view json) {
  const PayloadAndroid payload = PayloadAndroid::FromJson(json);
  // The leading :: reaches the global type, which the member of the same name hides here.
  return {payload, ::JsonData::FromJson(payload.json)};
}

GooglePurchase GooglePurchase::FromJson(std::string_view json) {
  const Receipt receipt = Receipt::FromJson(json);
  return {receipt, ::PayloadData::FromJson(receipt.Payload)};
}

GooglePurchaseData::GooglePurchaseData(std::string_view receipt) {
  const GooglePurchase purchase = GooglePurchase::FromJson(receipt);
  if (!purchase.IsWellFormed()) {
    // The text stays out of the log: it may hold a signature and a purchase token.
    engine::Log::Info("Could not parse receipt: ");
    return;
  }
  // Taken as text, not rebuilt from the parsed fields, since the signature matches only the exact
  // characters.
  inAppPurchaseData = purchase.PayloadData.json;
  inAppDataSignature = purchase.PayloadData.signature;
}
