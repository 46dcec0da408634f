#pragma once

#include <string>
#include <vector>

#include "backend/cosmetic_catalog.h"
#include "engine/graphics/picture.h"
#include "engine/scene/component.h"
#include "shell/analytics/quorin_analytics_manager.h"

class CosmeticCollection;
class PlayerManager;
class CosmeticShopSlot;
namespace ui {
class Element;
class Image;
class Popup;
class Text;
}  // namespace ui

/// A panel with one tile for each avatar, dauber or frame. A free item unlocks when the panel shows and a
/// priced one is bought with coins. A video only selects its item, which is locked again as soon as another
/// is used. The three shops share this implementation; each names its operations after its kind.
class CosmeticShop : public engine::Component {
 public:
  /// Opens the confirmation, if the player can pay.
  void RequestToBuy(int index);
  /// The confirmation's accept button. It does not wait for the backend.
  void BuyRequested();
  void Use(int index);
  void RequestToUnlockByAd(int index);
  /// The video's reward: selects the item that the last video was asked for, once the dialog is closed.
  void OnVideoReceived();
  /// For developers.
  void UnlockAll();

 protected:
  /// How a shop's sales are reported.
  struct Trade {
    Networking::CosmeticKind kind;
    const char* reasonText;
    Reason reason;
    /// The player manager's operations for the kind.
    void (PlayerManager::*unlock)(int);
    void (PlayerManager::*select)(int);
  };
  enum class Deed { Purchased, Used };

  explicit CosmeticShop(Trade trade);

  /// The untranslated body of the dialog that follows a video.
  virtual std::string RewardText(const CosmeticShopSlot& slot) const = 0;
  /// Tells analytics that an item was bought or used.
  virtual void Report(Deed /*deed*/, int /*index*/) const {}
  /// Shows a picture on one tile, until the next refresh.
  void UpdateSlot(int index, const engine::Picture& picture);

 private:
  void Start() override;
  CosmeticShopSlot& AddSlot(int index);
  CosmeticCollection& Collection() const;
  void OnUIEShow();
  void Select(int index);
  void ShowStates();

  Trade trade;
  Field<ui::Element> myUIE;
  /// Copied beside itself for each item.
  Field<Node> slotTemplate;
  Field<ui::Popup> purchaseConfirmation;
  Field<ui::Text> purchaseConfirmationPriceTXT;
  Field<ui::Image> purchaseConfirmationIMG;
  SceneAction afterVideo{this, "afterVideo"};
  std::vector<Ref<CosmeticShopSlot>> slots;
  /// The tile of the pending purchase, and the one of the last video asked for.
  int requestedIndex = 0;
  int videoIndex = 0;
};
