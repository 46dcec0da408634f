#pragma once

#include "engine/scene/component.h"

class IAPProduct;
namespace Networking {
class NetworkData;
struct IPurchasedResponse;
}  // namespace Networking
namespace ui {
class Image;
class Popup;
class Text;
}  // namespace ui

/// The shop's five coin packs and five flower packs: their amounts and tags, and their grant.
class CurrencyPacks final : public engine::Component {
 public:
  CurrencyPacks();

  /// Empty when no pack has that id.
  Ref<IAPProduct> Find(const std::string& productId) const;
  /// Whatever "shopData" lacks, or places outside the packs, stays as it is.
  void ApplySettings(const Networking::NetworkData& shopData);
  /// Credits a validated pack and confirms it to the player. `title` is the store's name for it.
  void Grant(const IAPProduct& pack, const Networking::IPurchasedResponse& response,
             const std::string& title);
  /// Credits a pack without the store.
  void GrantUnpaid(const IAPProduct& pack);

  /// The coin packs, then the flower packs.
  Fields<IAPProduct> products;

 private:
  void ApplyAmounts(const Networking::NetworkData& shopData, const std::string& currency, int firstPack);

  Fields<Node> coinTagSlots{this, "coinTagSlots"};
  Fields<Node> flowerTagSlots{this, "flowerTagSlots"};
  Field<Node> coinBestValueTag{this, "coinBestValueTag"};
  Field<Node> coinMostPopularTag{this, "coinMostPopularTag"};
  Field<Node> flowerBestValueTag{this, "flowerBestValueTag"};
  Field<Node> flowerMostPopularTag{this, "flowerMostPopularTag"};
  Field<ui::Popup> purchaseSuccessfulPUP{this, "purchaseSuccessfulPUP"};
  Field<ui::Text> successfulPUPAmountTXT{this, "successfulPUPAmountTXT"};
  Field<ui::Image> successfulPUPIcon{this, "successfulPUPIcon"};
};
