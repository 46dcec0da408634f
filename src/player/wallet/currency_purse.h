#pragma once

#include <optional>
#include <string>

#include "backend/network.h"
#include "player/player_events.h"
#include "player/wallet/credit.h"

class CurrencyCounter;
class PlayerManager;
class AnalyticsTracker;
namespace ui {
class Element;
}

/// All that tells coins from flowers.
struct Currency {
  /// The name on the backend, and the key of the local balance.
  const char* code;
  const char* analyticsName;
  /// The name in the designer's scene.
  const char* noun;
  // What the log says of the backend's answers.
  const char* added;
  const char* addFailed;
  const char* deducted;
  const char* deductFailed;
  int firstBalance;
  void (PlayerManager::*recordReceived)(int);
  void (PlayerManager::*recordSpent)(int);
  void (AnalyticsTracker::*reportShortfall)();
};
/// "coins" or "flowers".
void ParseValue(std::string_view text, Currency& currency);

;

/// The balance of one currency, with its counter in the header and its notice that it has run out.
class CurrencyPurse final : public engine::Component {
 public:
  IntEvent OnUpdated;

  CurrencyPurse();

  int Balance() const;
  /// Sets the local balance and the label.
  void Assign(int balance);
  /// Takes the backend's balance, if it is among these.
  void Import(const Networking::NetworkData& currencies);
  void UpdateVisual();
  /// Keeps a credit off the label until a fly-in brings it.
  void Hold(int value);
  void FlyIn(int value, Ref<Node> start, float startAfter);

  /// Credits here and on the backend, behind the loading overlay, and leaves the label alone.
  void Add(int value, const Source& source);
  /// Credits what the backend has already granted; the overlay stays up.
  void AddGranted(int value, const Source& source);

  bool CanPay(int value, bool showWarning);
  /// The charges expect a balance that covers them.
  void Consume(const Debit& debit);
  void Purchase(const Debit& debit, const CatalogItem& item, Networking::PurchaseCallback response);

 private:
  void Store(int balance);
  void Charge(const Debit& debit);

  Setting<Currency> currency{this, "currency"};
  Field<CurrencyCounter> counter;
  Field<ui::Element> warning;
};
