#pragma once

#include <optional>
#include <string>

#include "backend/network.h"
#include "player/player_events.h"
#include "shell/analytics/quorin_analytics_manager.h"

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
  /// The name in log lines.
  const char* noun;
  int firstBalance;
  void (PlayerManager::*recordReceived)(int);
  void (PlayerManager::*recordSpent)(int);
  void (AnalyticsTracker::*reportShortfall)();
};
/// "coins" or "flowers".
void ParseValue(std::string_view text, Currency& currency);

/// What analytics is told of a change of balance.
struct CurrencyFlow {
  QuorinAnalyticsManager::reasons reason;
  int room;
  GA_ResourceEventItemType itemType;
  std::string itemID;
  /// Charges only.
  std::string reasonText = {};
};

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
  void Add(int value, const CurrencyFlow& flow);
  /// Credits what the backend has already granted; the overlay stays up.
  void AddGranted(int value, const CurrencyFlow& flow);

  bool CanPay(int value, bool showWarning);
  /// The charges expect a balance that covers them.
  void Consume(int value, const CurrencyFlow& flow);
  void Purchase(int value, const std::string& itemId, const std::string& catalog, const CurrencyFlow& flow,
                Networking::PurchaseCallback response);

 private:
  void Store(int balance);
  void Charge(int value, const CurrencyFlow& flow);

  Setting<Currency> currency{this, "currency"};
  Field<CurrencyCounter> counter;
  Field<ui::Element> warning;
};
