#pragma once

#include <map>

#include "platform/background_worker.h"
#include "platform/store/sandbox_receipt.h"
#include "platform/store/store.h"

namespace platform {

/// A store that charges nothing. It sells what data/store.json lists, asks on its sheet, and keeps the
/// pending purchases in a file of the data folder.
class SandboxStore final : public Store, public engine::Object {
 public:
  explicit SandboxStore(ReceiptSigner signer) : signer(std::move(signer)) {}

  void Initialize(const std::vector<ProductDefinition>& definitions, Listener newListener) override;
  std::optional<StoreProduct> FindProduct(const std::string& id) const override;
  void InitiatePurchase(const std::string& productId) override;
  void RestoreTransactions(engine::Callback<bool> done) override;
  void DeliverPendingPurchases() override;
  void ConfirmPendingPurchase(const std::string& transactionId) override;

 private:
  void Complete(const StoreProduct& product);
  void Fail(const std::string& productId, const std::string& reason) const;

  ReceiptSigner signer;
  Listener listener;
  std::map<std::string, StoreProduct> products;
  /// Only the worker touches it.
  std::vector<StorePurchase> pending;
  BackgroundWorker worker;
};

}  // namespace platform
