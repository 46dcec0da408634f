#pragma once

#include <string>
#include <vector>

#include "backend/cosmetic_catalog.h"
#include "engine/scene/component.h"
#include "shell/analytics/quorin_analytics_manager.h"

class CosmeticCollection;
class CosmeticShopSlot;
namespace ui {
class Element;
class Image;
class Popup;
class Text;
}  // namespace ui

/// A panel with one tile for each avatar, dauber or frame. A free item unlocks when the panel shows and a
/// priced one is bought with coins. A video only selects its item, which is locked again as soon as another
/// is used.
class CosmeticShop : public engine::Component {
 public:
  /// Opens the confirmation, if the player can pay.
  void RequestToBuy(int index);
  /// The confirmation's accept button. It does not wait for the backend.
  void BuyRequested();
  void Use(int index);
  void RequestToUnlockByAd(int index);
  /// For developers.
  void UnlockAll();

 protected:
  /// How a shop's sales are reported.
  struct Trade {
    Networking::CosmeticKind kind;
    const char* reasonText;
    Reason reason;
  };

  explicit CosmeticShop(Trade trade);

  /// The untranslated body of the dialog that follows a video.
  virtual std::string RewardText(const Networking::CosmeticItem& item) const = 0;
  /// Tells analytics that an item was "purchased" or "used".
  virtual void Report(const std::string& /*deed*/, int /*index*/) const {}

 private:
  void Start() override;
  CosmeticShopSlot& AddSlot(int index);
  CosmeticCollection& Collection() const;
  void OnUIEShow();
  void Select(int index);
  void ShowStates();
  void OnVideoReceived(int index);

  Trade trade;
  Field<ui::Element> myUIE;
  /// Copied beside itself for each item.
  Field<Node> slotTemplate;
  Field<ui::Popup> purchaseConfirmation;
  Field<ui::Text> purchaseConfirmationPriceTXT;
  Field<ui::Image> purchaseConfirmationIMG;
  SceneAction afterVideo{this, "afterVideo"};
  std::vector<Ref<CosmeticShopSlot>> slots;
  int requestedIndex = 0;
};
