#include "platform/store/sandbox_store.h"

#include <fmt/core.h>

#include <array>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/system/files.h"
#include "engine/system/log.h"
#include "engine/system/main_queue.h"
#include "engine/system/time.h"
#include "platform/store/store_sheet.h"
#include "protocol/json.h"

namespace platform {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StorePurchase, productId, receipt, isoCurrencyCode, priceMicros,
                                   transactionId, localizedTitle, localizedDescription)

namespace {

using engine::Files;
using engine::MainQueue;
using Json = nlohmann::json;

constexpr std::int64_t kMicrosPerCent = StorePurchase::kMicrosPerUnit / 100;

std::string PendingPath() { return Files::Data("pending_purchases.json"); }

/// What the file of pending purchases held.
struct Stored {
  std::vector<StorePurchase> purchases;
  /// Whether anything in it could not be read.
  bool damaged = false;
};

/// The purchases that can be read. A damaged file is set aside, and what could be read of it is kept.
Stored ReadPending() {
  const std::optional<std::string> text = Files::Read(PendingPath());
  if (!text) return {};
  Stored stored;
  std::string why;
  try {
    const Json list = protocol::ReadPlainJson(*text);
    static const Json::array_t kNone;
    if (!list.is_array()) why = "it holds no list";
    for (const Json& entry : list.is_array() ? list.get_ref<const Json::array_t&>() : kNone) {
      try {
        stored.purchases.push_back(entry.get<StorePurchase>());
      } catch (const Json::exception& error) {
        why = error.what();
      }
    }
  } catch (const protocol::JsonError& error) {
    why = error.what();
  }
  stored.damaged = !why.empty();
  if (stored.damaged) Files::SetAside(PendingPath(), why);
  return stored;
}

bool WritePending(const std::vector<StorePurchase>& pending) {
  try {
    Files::Write(PendingPath(), Json(pending).dump());
    return true;
  } catch (const std::exception& error) {
    engine::Log::Error(error.what());
    return false;
  }
}

}  // namespace

void SandboxStore::Initialize(const std::vector<ProductDefinition>& definitions, Listener newListener) {
  listener = std::move(newListener);
  if (!signer.HasUsableKey()) {
    return MainQueue::Post([failed = listener.onInitializeFailed] { failed("PurchasingUnavailable"); });
  }
  const Json catalogue = protocol::ReadPlainJson(Files::Read(Files::Asset("data/store.json")).value());
  const Json& listed = catalogue.at("products");
  products.clear();
  for (const ProductDefinition& definition : definitions) {
    StoreProduct& product =
        products[definition.id] = {.id = definition.id, .isoCurrencyCode = catalogue.at("currency")};
    if (!listed.contains(definition.id)) continue;
    product.title = listed[definition.id].at("title");
    product.priceMicros = listed[definition.id].at("cents").get<int>() * kMicrosPerCent;
    product.availableToPurchase = true;
  }
  MainQueue::Post([ready = listener.onInitialized] { ready(); });
}

std::optional<StoreProduct> SandboxStore::FindProduct(const std::string& id) const {
  const auto found = products.find(id);
  return found == products.end() ? std::nullopt : std::optional(found->second);
}

void SandboxStore::InitiatePurchase(const std::string& productId) {
  const std::optional<StoreProduct> product = FindProduct(productId);
  if (!product || !product->availableToPurchase) return Fail(productId, "ProductUnavailable");
  StoreSheet::Ask(*product, {this, [this, product](bool bought) {
                               bought ? Complete(*product) : Fail(product->id, "UserCancelled");
                             }});
}

void SandboxStore::Complete(const StoreProduct& product) {
  const std::string orderId = NewOrderId();
  const StorePurchase purchase = {.productId = product.id,
                                  .receipt = signer.WriteReceipt(orderId, product.id),
                                  .isoCurrencyCode = product.isoCurrencyCode,
                                  .priceMicros = product.priceMicros,
                                  .transactionId = orderId,
                                  .localizedTitle = product.title,
                                  .localizedDescription = product.title};
  // The game hears of a purchase only once it is on disk.
  worker.Post([this, purchase, receiver = listener] {
    pending.push_back(purchase);
    if (WritePending(pending)) return MainQueue::Post([=] { receiver.processPurchase(purchase); });
    pending.pop_back();
    MainQueue::Post([=] { receiver.onPurchaseFailed(purchase.productId, "Unknown"); });
  });
}

void SandboxStore::Fail(const std::string& productId, const std::string& reason) const {
  MainQueue::Post([=, failed = listener.onPurchaseFailed] { failed(productId, reason); });
}

void SandboxStore::RestoreTransactions(engine::Callback<bool> done) {
  worker.Post([this, done] {
    Stored stored = ReadPending();
    pending = std::move(stored.purchases);
    if (stored.damaged) WritePending(pending);
    MainQueue::Post([done, restored = !stored.damaged] { done(restored); });
  });
}

void SandboxStore::DeliverPendingPurchases() {
  worker.Post([this, process = listener.processPurchase] {
    for (const StorePurchase& purchase : pending) MainQueue::Post([=] { process(purchase); });
  });
}

void SandboxStore::ConfirmPendingPurchase(const std::string& transactionId) {
  worker.Post([this, transactionId] {
    std::erase_if(pending,
                  [&](const StorePurchase& purchase) { return purchase.transactionId == transactionId; });
    WritePending(pending);
  });
}

}  // namespace platform
