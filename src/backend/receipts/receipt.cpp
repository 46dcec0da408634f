/*
 * Reads the two outer layers of a store receipt from JSON text, turning each absent field into an
 * empty string, so callers test for emptiness and not for a failure.
 */
#include "backend/receipts/receipt.h"

#include "backend/documents/network_data.h"

Receipt Receipt::FromJson(std::string_view json) {
  const Networking::NetworkRequestData fields(json);
  return {.Store = fields.GetString("Store").value_or(""),
          .TransactionID = fields.GetString("TransactionID").value_or(""),
          .Payload = fields.GetString("Payload").value_or("")};
}

PayloadAndroid PayloadAndroid::FromJson(std::string_view json) {
  const Networking::NetworkRequestData fields(json);
  return {.json = fields.GetString("json").value_or(""),
          .signature = fields.GetString("signature").value_or("")};
}
