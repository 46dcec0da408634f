#pragma once

#include <string>

#include "engine/scene/component.h"
#include "player/player_events.h"
#include "player/wallet/credit.h"

class CurrencyPurse;
namespace Networking {
struct IAccountDetailsData;
struct IPurchasedResponse;
}  // namespace Networking

/// The wallet of coins and flowers. A change applies here at once, is mirrored to the backend and is never
/// rolled back. Coins and flowers take the same values and share one implementation, in `CurrencyPurse`;
/// each named operation is a short form of one of them.
class CurrencyManager final : public engine::Component {
 public:
  using PurchaseCallback = engine::Callback<const Networking::IPurchasedResponse&>;

  static inline Ref<CurrencyManager> Instance;

  /// Carry the new balance.
  IntEvent OnCoinsUpdated, OnFlowersUpdated;
  /// Flowers are about to fly to the header, over whatever covers it.
  engine::Event<> OnFlowersFlying;
  /// The amount of the last successful flower debit.
  int flowerCost = 0;

  int Coins() const;
  int Flowers() const;
  int Balance(CurrencyType currency) const;

  /// Credits here and on the backend, behind the loading overlay; the header follows as the credit asks.
  void Add(const Credit& credit);
  /// Credits what the backend has already granted. It shows the loading overlay, which the caller hides.
  void AddBought(const Credit& credit);
  /// Flies icons to the header and counts up to the balance, which it leaves as it is.
  void FlyIn(CurrencyType currency, int value, const Flight& flight);
  /// A shortfall is reported to analytics and, if asked, to the player.
  bool CanPay(CurrencyType currency, int value, bool showWarningPopup);
  /// Debits, when the balance covers it.
  bool Consume(const Debit& debit);
  /// Buys a catalogue item, when the balance covers it; otherwise `response` is never called. The analytics
  /// item is the catalogue item unless the source names one.
  bool VirtualPurchase(const Debit& debit, const CatalogItem& item, PurchaseCallback response);

  /// Credits. With `hidden` the header leaves the credit out until a later fly-in brings it.
  void AddCoins(int value, const Source& source, bool hidden = false);
  void AddFlowers(int value, const Source& source, bool hidden = false);
  /// Credits, unless `fake`, and flies icons to the header.
  void AddCoinsWithAnimation(int value, const Flight& flight, const Source& source, bool fake = false);
  void AddFlowersWithAnimation(int value, const Flight& flight, const Source& source, bool fake = false);
  void AddCoinsWithAnimationBought(int value, const Flight& flight, const Source& source);
  void AddFlowersWithAnimationBought(int value, const Flight& flight, const Source& source);
  bool CanPayCoins(int value, bool showWarningPopup);
  bool CanPayFlowers(int value, bool showWarningPopup);
  void ConsumeCoins(int value, const std::string& reason, const Source& source, bool showWarningPopup = true);
  void ConsumeFlowers(int value, const std::string& reason, const Source& source,
                      bool showWarningPopup = true);
  void VirtualPurchaseCoins(int value, const std::string& reason, const CatalogItem& item,
                            PurchaseCallback response, const Source& source);
  void VirtualPurchaseFlowers(int value, const std::string& reason, const CatalogItem& item,
                              PurchaseCallback response, const Source& source);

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
  CurrencyPurse& Purse(CurrencyType currency) const;

  Field<CurrencyPurse> coins{this, "coins"};
  Field<CurrencyPurse> flowers{this, "flowers"};
};
