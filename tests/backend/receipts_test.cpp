/*
 * Checks that a store receipt is unpacked through its nested layers of JSON, and that malformed
 * input gives empty fields.
 */
#include <gtest/gtest.h>

#include "backend/documents/network_data.h"
#include "backend/receipts/google_purchase.h"

namespace {

using Networking::NetworkRequestData;

TEST(Receipts, AreTakenApartWithTheSignedTextUntouched) {
  // The uneven spacing and the unknown "extra" key would show up if the signed text were rebuilt
  // from its parsed fields. The time is in milliseconds and too large for a 32-bit integer.
  const std::string data = R"({ "productId":"pile", "purchaseTime":1709640000123, "extra":[1] })";
  const std::string payload =
      NetworkRequestData().AddString("json", data).AddString("signature", "c2ln").JSON();
  const GooglePurchase purchase = GooglePurchase::FromJson(NetworkRequestData()
                                                               .AddString("Store", "Sandbox")
                                                               .AddBoolean("extra", true)
                                                               .AddString("Payload", payload)
                                                               .JSON());
  EXPECT_EQ(purchase.Store, "Sandbox");
  EXPECT_EQ(purchase.PayloadData.json, data);
  EXPECT_EQ(purchase.PayloadData.signature, "c2ln");
  EXPECT_EQ(purchase.PayloadData.JsonData.productId, "pile");
  EXPECT_EQ(purchase.PayloadData.JsonData.purchaseTime, 1'709'640'000'123);
}

TEST(Receipts, MalformedOnesGiveEmptyFields) {
  // Empty text, a list, a payload that isn't text, and a payload with a signature but no signed
  // text.
  for (const char* receipt : {"", "[]", R"({"Payload":7})", R"({"Payload":"{\"signature\":\"c2ln\"}"})"}) {
    EXPECT_FALSE(GooglePurchase::FromJson(receipt).IsWellFormed()) << receipt;
    // A signature without the text it signs is dropped too.
    EXPECT_EQ(GooglePurchaseData(receipt).inAppDataSignature, "") << receipt;
  }
}

}  // namespace
