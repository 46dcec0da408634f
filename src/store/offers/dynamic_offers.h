#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"
#include "protocol/offer_products.h"
#include "store/booster/second_ticker.h"

namespace Networking {
class NetworkData;
struct IAccountDetailsData;
struct IPurchasedResponse;
}  // namespace Networking
namespace ui {
class Button;
class Image;
class Menu;
class Popup;
class Text;
class Element;
}  // namespace ui

/// A lobby slot that one offer can take.
class LobbyOfferButton final : public engine::Component {
 public:
  /// An offer has taken it.
  bool isSelected = false;
  Ref<ui::Button> btn;
  Field<ui::Element> buttonHolder{this, "buttonHolder"};
  Field<ui::Text> timerTXT{this, "offerTimerTXT"};
  Field<ui::Image> iconIMG{this, "iconIMG"};

 private:
  void Awake() override;
};

/// One row of the single offer's popup.
class SingleOfferReward final : public engine::Component {
 public:
  Field<ui::Image> image{this, "osRewardIMG"};
  Field<ui::Text> amountTXT{this, "osAmountTXT"};
  Field<ui::Text> amountNameTXT{this, "osAmountNameTXT"};
};

/// A layout of the single offer's popup, for one number of rewards.
class SingleOfferRewards final : public engine::Component {
 public:
  Fields<SingleOfferReward> pack{this, "osReward"};
};

/// The contents of one pack of the group offer's popup.
class GroupOfferRewards final : public engine::Component {
 public:
  /// Shown only for a pack with event tools.
  Field<Node> eventToolPart{this, "ogEventToolPart"};
  Field<ui::Text> coinTXT{this, "ogCoinTXT"};
  Field<ui::Text> flowerTXT{this, "ogFlowerTXT"};
  Field<ui::Text> powerupsTXT{this, "ogPowerupsTXT"};
  Field<ui::Text> eventToolTXT{this, "ogEventToolTXT"};
  Field<ui::Image> eventToolIcon{this, "ogEventToolIcon"};
  Field<ui::Image> packIMG{this, "ogPackIMG"};
};

/// The limited-time offers that the server chose for this player: lobby slots with one shared countdown, a
/// banner in the shop, and the single and group popups that sell them.
class DynamicOffers final : public engine::Component {
 public:
  static inline Ref<DynamicOffers> Instance;

  /// The store's products that an offer may sell.
  static constexpr const auto& offerProductIDs = protocol::kOfferProductIds;

  struct OfferPack {
    std::string id;
    int coins = 0, flowers = 0, powerups = 0, eventItem = 0;
    std::string percent;
    /// Group packs only.
    std::string title;
  };
  /// What the banner and the single popup show: the single offer's product, or the group's banner pack.
  using BestValueOfOffer = OfferPack;

  /// The icon of one kind of reward on the single popup, found by a name that holds the reward's key.
  struct RewardIcons {
    std::string name;
    engine::Picture icon;

    /// "name:picture".
    friend void ParseValue(std::string_view text, RewardIcons& icons);
  };

  /// The pictures of the art that was applied last.
  struct OfferAssets {
    /// The event tool's picture on the banner.
    engine::Picture eventItemIcon;
  };

  /// One entry of "offersShop" as it is read, before it changes anything.
  struct OfferEntry {
    std::string id, header, assetBundle;
    bool group = false;
    std::int64_t remainingTime = 0;
    int bannerIndex = 0;
    std::vector<OfferPack> packs;
  };

  /// None, with the reason logged, for an entry that cannot be shown whole; `packSlots` is how many packs the
  /// group popup holds.
  static std::optional<OfferEntry> ReadEntry(const Networking::NetworkData& entry, std::size_t packSlots);
  /// The power-up id and count of a key such as "singleDaub_3".
  static std::optional<std::pair<std::string, int>> SplitPowerupKey(const std::string& key);

  std::vector<std::string> GetBundleNames() const { return bundleNames; }
  /// Applies the packed art of that name; a name without any keeps the scene's art.
  void SelectOffer(const std::string& bundle);
  void ShowOffer(ui::Popup& popup);
  void BuyOfferInOffersGroup(const std::string& offerProductID);
  /// Credits a validated offer purchase at once; the popup closes once its power-ups have been saved.
  void OfferBought(const Networking::IPurchasedResponse& response);
  /// Returns the countdown and lowers it by one.
  std::int64_t DecreaseTime() { return time_--; }

 private:
  struct Offer {
    std::string id, header, productID, assetBundle;
    int bannerIndex = 0;
    std::int64_t remainingTime = 0;
    Ref<ui::Popup> popup;
    std::vector<OfferPack> packReward;
    BestValueOfOffer bestValueOfOffer;
    Ref<LobbyOfferButton> lobbyButton;
  };

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnPlayerLogin(const Networking::IAccountDetailsData& response, bool explicitLinking);
  void OnLobbyShow();
  void OnIAPInitialized();
  void OnFocus(bool focused);

  void SetUpSingle(const OfferEntry& entry);
  void SetUpGroup(const OfferEntry& entry);
  Ref<LobbyOfferButton> TakeSlot(ui::Popup& popup);
  void ShowBanner(const OfferPack& pack);
  void ShowPrices();
  void ShowTime();
  void CheckEnd();
  void SetBuyAction(ui::Button& button, const std::string& productId);
  /// The picture of `key`'s entry of `rewardIcons`; none when no name holds it.
  engine::Picture RewardIcon(const std::string& key) const;
  Sequence FinishGrant(std::string productId, int eventTools, std::shared_ptr<bool> saved);

  Field<ui::Menu> lobbyMenu{this, "lobbyMenu"};
  Setting<std::vector<RewardIcons>> rewardIcons{this, "rewardIcons"};
  /// The event tool's picture on the group popup's packs.
  Setting<engine::Picture> eventToolSprite{this, "eventToolSprite"};
  Fields<LobbyOfferButton> lobbyBtnHolder{this, "lobbyBtnHolder"};

  Field<ui::Popup> singleOfferPUP{this, "singleOfferPUP"};
  Field<ui::Text> osPriceTXT{this, "osPriceTXT"};
  Field<ui::Text> osHeaderTXT{this, "osHeaderTXT"};
  Field<ui::Text> osEndsInTXT{this, "osEndsInTXT"};
  Field<ui::Text> osPercentTXT{this, "osPercentTXT"};
  Fields<SingleOfferRewards> osRewardList{this, "osRewardList"};
  Field<ui::Button> osBTN{this, "osBTN"};
  Field<ui::Image> osBodyIMG{this, "osBodyIMG"};

  Field<ui::Popup> groupOfferPUP{this, "groupOfferPUP"};
  /// The pack cards of the group popup, one a pack slot.
  Fields<Node> ogPack{this, "ogPack"};
  Fields<ui::Text> ogPackPriceTXT{this, "ogPackPriceTXT"};
  Fields<ui::Text> ogPackPercentTXT{this, "ogPackPercentTXT"};
  Fields<ui::Text> ogPackTitleTXT{this, "ogPackTitleTXT"};
  Fields<ui::Button> ogPackBTN{this, "ogPackBTN"};
  Fields<GroupOfferRewards> ogRewards{this, "ogRewards"};
  Field<ui::Text> ogHeaderTXT{this, "ogHeaderTXT"};
  Field<ui::Text> ogEndsInTXT{this, "ogEndsInTXT"};

  Field<Node> bannerHolder{this, "bannerHolder"};
  Field<Node> bannerCoinsHolder{this, "bannerCoinsHolder"};
  Field<Node> bannerFlowersHolder{this, "bannerFlowersHolder"};
  Field<Node> bannerPowerupsHolder{this, "bannerPowerupsHolder"};
  Field<Node> bannerEventToolHolder{this, "bannerEventToolHolder"};
  Field<ui::Text> bannerCoinsAmountTXT{this, "bannerCoinsAmountTXT"};
  Field<ui::Text> bannerFlowersAmountTXT{this, "bannerFlowersAmountTXT"};
  Field<ui::Text> bannerPowerupsAmountTXT{this, "bannerPowerupsAmountTXT"};
  Field<ui::Text> bannerEventToolAmountTXT{this, "bannerEventToolAmountTXT"};
  Fields<ui::Image> bannerEventToolIcons{this, "bannerEventToolIcon"};
  Field<ui::Text> bannerPriceTXT{this, "bannerPriceTXT"};
  Field<ui::Text> bannerOffPercentageTXT{this, "bannerOffPercentageTXT"};
  Field<ui::Button> bannerOfferBuyBTN{this, "bannerOfferBuyBTN"};
  Field<ui::Image> bannerIMG{this, "bannerIMG"};

  OfferAssets offerAssets;
  std::vector<Offer> offerList;
  std::vector<std::string> bundleNames;
  std::map<std::string, int> saveOfferEventTool;
  bool isActive = false;
  std::int64_t time_ = 0;
  SecondTicker ticker;
  /// The art asked for the group popup, which opens by itself once a day.
  bool groupPopupWanted = false;
  bool lobbyShown = false;
};
