#pragma once

#include <string>

#include "engine/scene/component.h"
#include "player/player_events.h"
#include "shell/analytics/quorin_analytics_manager.h"

class CurrencyPurse;
namespace Networking {
struct IAccountDetailsData;
struct IPurchasedResponse;
}  // namespace Networking

/// The wallet of coins and flowers. A change applies here at once, is mirrored to the backend and is never
/// rolled back. Each operation has a twin for the other currency; `CurrencyPurse` does the work of both.
class CurrencyManager final : public engine::Component {
 public:
  using Reason = QuorinAnalyticsManager::reasons;
  using ItemType = GA_ResourceEventItemType;
  using SinkItem = GA_ResourceEventSinkItemID;
  using PurchaseCallback = engine::Callback<const Networking::IPurchasedResponse&>;

  static inline Ref<CurrencyManager> Instance;

  /// Carry the new balance.
  IntEvent OnCoinsUpdated, OnFlowersUpdated;
  /// The amount of the last successful `ConsumeFlowers`.
  int flowerCost = 0;

  int Coins() const;
  int Flowers() const;

  /// Credits. With `hidden` the header leaves the credit out until a later fly-in brings it.
  void AddCoins(int value, Reason reason, int room, bool hidden, ItemType itemType,
                const std::string& itemID);
  void AddFlowers(int value, Reason reason, int room, bool hidden, ItemType itemType,
                  const std::string& itemID);

  /// Credits, unless `fake`, and flies icons to the header from a node, or with none from the middle of the
  /// screen.
  void AddCoinsWithAnimation(int value, Ref<Node> startScreenPoint, float startAfter, Reason reason, int room,
                             bool fake, ItemType itemType = ItemType::none, const std::string& itemID = {});
  void AddFlowersWithAnimation(int value, Ref<Node> startScreenPoint, float startAfter, Reason reason,
                               int room, bool fake, ItemType itemType = ItemType::none,
                               const std::string& itemID = {});

  /// Credits what the backend has already granted. It shows the loading overlay, which the caller hides.
  void AddCoinsWithAnimationBought(int value, Ref<Node> startScreenPoint, float startAfter, Reason reason,
                                   int room, ItemType itemType, const std::string& itemID);
  void AddFlowersWithAnimationBought(int value, Ref<Node> startScreenPoint, float startAfter, Reason reason,
                                     int room, ItemType itemType, const std::string& itemID);

  /// A shortfall is reported to analytics and, if asked, to the player.
  bool CanPayCoins(int value, bool showWarningPopup);
  bool CanPayFlowers(int value, bool showWarningPopup);

  /// Debits, when the balance covers it.
  void ConsumeCoins(int value, const std::string& reason, Reason quorinReason, int room,
                    bool showWarningPopup, ItemType itemType, SinkItem sinkItem);
  void ConsumeFlowers(int value, const std::string& reason, Reason quorinReason, int room,
                      bool showWarningPopup, ItemType itemType, SinkItem sinkItem);

  /// Buys a catalogue item. When the balance is short, `response` is never called.
  void VirtualPurchaseCoins(int value, const std::string& reason, const std::string& itemId,
                            const std::string& catalog, PurchaseCallback response, Reason quorinReason,
                            int room, bool showWarningPopup, ItemType itemType,
                            SinkItem sinkItem = SinkItem::none);
  void VirtualPurchaseFlowers(int value, const std::string& reason, const std::string& itemId,
                              const std::string& catalog, PurchaseCallback response, Reason quorinReason,
                              int room, bool showWarningPopup, ItemType itemType,
                              SinkItem sinkItem = SinkItem::none);

  /// Sets the local balance and its label, and tells nobody else.
  void AssignCoinsCount(int count);
  void AssignFlowersCount(int count);
  /// Writes the balance into the header.
  void UpdateCoinsVisual();
  void UpdateFlowersVisual();

 private:
  void Awake() override;
  void Start() override;
  void OnPlayerLogin(const Networking::IAccountDetailsData& details, bool explicitLinking);
  void FlyFlowersIn(int value, Ref<Node> startScreenPoint, float startAfter);

  Field<CurrencyPurse> coins{this, "coins"};
  Field<CurrencyPurse> flowers{this, "flowers"};
};
