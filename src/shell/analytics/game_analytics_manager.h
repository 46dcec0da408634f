#pragma once

#include <string>

#include "engine/scene/component.h"
#include "shell/analytics/analytics_tags.h"

namespace Networking {
struct IAccountDetailsData;
}
namespace ui {
class Menu;
class Popup;
}  // namespace ui
namespace platform {
struct StorePurchase;
}  // namespace platform

/// Wraps the game-analytics service. A preview build sends it only the screens that open and the player's id.
class GameAnalyticsManager final : public engine::Component {
 public:
  using GA_DesignEventType = ::GA_DesignEventType;
  using GA_DesignEventAction = ::GA_DesignEventAction;
  using GA_ResourceEventItemType = ::GA_ResourceEventItemType;
  using GA_BusinessEventItemType = ::GA_BusinessEventItemType;
  using GA_CartType = ::GA_CartType;
  using GA_CustomDimensions = ::GA_CustomDimensions;

  static inline engine::Ref<GameAnalyticsManager> Instance;

  /// Sends the design event "type:event:action".
  void RecordGA_DesignEvent(GA_DesignEventType eventType, const std::string& event,
                            GA_DesignEventAction eventAction);
  /// A gain or a spend; each also brings the player's wealth segment up to date.
  void RecordGA_ResourceEventSource(const std::string& currency, int amount,
                                    GA_ResourceEventItemType itemType, const std::string& itemID);
  void RecordGA_ResourceEventSink(const std::string& currency, int amount, GA_ResourceEventItemType itemType,
                                  const std::string& itemID);
  /// A store purchase, unless an administrator made it.
  void RecordGA_BuissnessEvent(const platform::StorePurchase& product, const std::string& itemType,
                               const std::string& cartType);
  void RecordGA_LevelUpEvent(int level);

  /// Takes "nonPaying", "minnows", "dolphins" or "whales".
  void SetPayingType(const std::string& type);
  /// Takes "coins" or "flowers".
  void RecordWealthState(const std::string& currency);
  /// Slot 1 holds the paying type, 2 the wealth in coins and 3 the wealth in flowers.
  void SetCustomDimension(GA_CustomDimensions dimension, int dimensionIndex);
  /// Tells the service that the player has consented.
  void EnableEventSubmission();

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  void OnPlayerLogin(const Networking::IAccountDetailsData& accountDetails, bool explicitLinking);
  void OnAnyMenuOpened(const ui::Menu& menu);
  void OnAnyPopupOpened(const ui::Popup& popup);
  void RecordFlow(const char* flow, const std::string& currency, int amount,
                  GA_ResourceEventItemType itemType, const std::string& itemID);

  int poorCoinsThreshold = 0, richCoinsThreshold = 0;
  int poorFlowersThreshold = 0, richFlowersThreshold = 0;
};
