#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/component.h"

class InfoDisplay;
class ProductCard;
class ProductDisplay;
namespace Networking {
class NetworkData;
struct IAccountDetailsData;
struct INetworkResponse;
struct IPurchasedResponse;
}  // namespace Networking
namespace ui {
class Menu;
class Popup;
}  // namespace ui

/// A running booster, as the account lists it.
struct BoosterData {
  std::string id, name, description;
  /// The seconds that it still runs.
  int expiration = 0;
};

/// The auto-hint booster, which switches the round's hints on for a stretch of time. It is sold in the shop,
/// and free once a server day; for that, it also keeps the server's clock.
class ShopBoosterManager final : public engine::Component {
 public:
  static inline Ref<ShopBoosterManager> Instance;

  /// Carries the seconds for which the booster tab was hidden.
  engine::Event<int> OnElapsedTime;
  engine::Event<> OnBoosterIsAvailable, OnBoosterNotAvailable, OnBuyFreeProduct;
  /// Carries the paid product's index, or the free booster's id.
  engine::Event<int, const std::string&> OnPushRewardPOP;
  /// Carries the seconds left, and whether they were just gained.
  engine::Event<int, bool> OnInfoUIActive;

  ShopBoosterManager();

  bool AutoHintIsActive() const { return boosterIsActive; }
  /// While a booster runs, its tab and bar show only if the server does not give hints to everyone.
  void ControlRemoteSettings(bool hintIsActive);

  void BuyBooster(int index);
  void BoosterBought(const Networking::IPurchasedResponse& response);
  void BuyFreeBooster() { SaveFreeBoosterItem(freeProductID); }

  /// Stores the end of the day of the last free booster, as seconds since 1970.
  void SetEndTimeofDay(const std::string& date);
  /// Hides the indicators while today's free booster is taken.
  void SetEndTimeofDay();
  /// The seconds until the stored end of day; 0 when it has passed, or none is stored.
  int SecondsUntilFreeBooster() const;
  /// The marks that invite the player to take the free booster.
  void SetIndicators(bool status);

  /// Seconds since 1970: the device's until the server has answered.
  std::int64_t GetServerTimeEpoch() const { return serverTimeEpoch; }
  /// Returns the epoch, and then moves it on.
  std::int64_t TickServerTimeEpoch(int seconds = 1) {
    return std::exchange(serverTimeEpoch, serverTimeEpoch + seconds);
  }

  void InfoButtonClick();
  void InfoPUPClose();
  /// Call as the booster tab comes into view, and as it leaves it.
  void CheckBoosterTabIsActive();
  void CheckBoosterTabIsDisable();

  /// A duration as a card shows it: up to an hour in minutes, and beyond that in whole hours.
  static int ConvertToTime(int minutes);
  static std::string ConvertToTimeUnit(int minutes);

  bool boosterIsActive = false;

 private:
  void Awake() override;
  void Start() override;
  void OnPlayerLogin(const Networking::IAccountDetailsData& response, bool explicitLinking);
  void OnCurrentTime(const Networking::INetworkResponse& response);
  void ShowProducts(const Networking::NetworkData& shopData);
  void ResumeBooster(const Networking::NetworkData& account);
  void ShowBoosterPUP();
  void SaveFreeBoosterItem(const std::string& itemID);
  void OnFreeBoosterSaved(const std::string& itemID, const Networking::INetworkResponse& response);
  void StartBooster(int time, bool bought);
  void InfoUIActive(int time, bool status);
  void InfoUIDisable();
  void TimeIsUp() { boosterIsActive = false; }
  std::vector<Ref<ProductCard>> PaidBoosters() const;

  Field<ui::Menu> lobbyMenu{this, "Lobby_MENU"};
  Field<ui::Popup> welcomePUP{this, "boosterWelcomePUP"};
  Field<ProductDisplay> freeBoosterDisplay{this, "freeBoosterDisplay"};
  /// The shop's page of boosters, whose cards are the boosters for money, in order.
  Field<Node> boosterPage{this, "boosterPage"};
  Field<InfoDisplay> infoDisplay{this, "infoDisplay"};
  Field<Node> headerIndicator{this, "headerIndicator"};
  Field<Node> shopTabIndicator{this, "shopTabIndicator"};
  Field<Node> headerBoosterBar{this, "headerBoosterBar"};
  Field<Node> shopBoosterTab{this, "shopBoosterTab"};

  std::vector<BoosterData> boosterDataList;
  std::string freeProductID;
  std::int64_t serverTimeEpoch = 0;
  /// The epoch at which the booster tab was hidden.
  std::optional<std::int64_t> disableInterval;
};
