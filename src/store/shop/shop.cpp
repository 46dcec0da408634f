/*
 * Runs the shop popup and sells packs of power-ups. InitializePacks fills the packs' prices,
 * counts and items from the bundled settings in Awake, and again from the online ones at login;
 * the cards are drawn from them when the popup first shows. A pack is bought for money through
 * IAPManager, whose answer comes to BoughtPowerup, or for coins through CurrencyManager, whose
 * answer comes to a callback. Both answers end in GrantPack, which credits the power-ups and fills
 * the success popup before it opens.
 */
#include "store/shop/shop.h"

#include <fmt/core.h>

#include "backend/online_game_settings.h"
#include "bingo/powerups/powerup_storage.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu.h"
#include "engine/system/files.h"
#include "engine/system/log.h"
#include "player/player_manager.h"
#include "player/wallet/currency_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/dialogs/stackable_popups_manager.h"
#include "store/purchases/bought_currency.h"
#include "store/purchases/iap_manager.h"
#include "store/shop/shop_widgets.h"

using engine::Log;
using Networking::IPurchasedResponse;
using Networking::NetworkData;
using Networking::NetworkRequestData;

namespace {

const engine::Registration<Shop> kRegistration("Shop", {{"Open", &Shop::Open},
                                                        {"OpenPanel", &Shop::OpenPanel},
                                                        {"PurchasePowerUps", &Shop::PurchasePowerUps},
                                                        {"BuyPowerups", &Shop::BuyPowerups}});

constexpr Reason kReason = Reason::BuyingPowerups;

// The analytics name of a tab. Positions 3 and 4 both report "Booster", and the range check keeps
// an index without a tab from reading past the array.
std::string TabName(int panelIndex) {
  constexpr std::array kNames = {"Coin", "Flower", "Powerup", "Booster", "Booster"};
  return panelIndex >= 0 && panelIndex < std::ssize(kNames) ? kNames[panelIndex] : "";
}

}  // namespace

Shop::Shop() : MyPopup(this, "MyPopup") {}

void Shop::Awake() {
  Instance = this;
  MyPopup->OnShow.Subscribe(this, &Shop::OnPopupShow);
  // Until the online settings come, the packs are what the server gives by default.
  const std::optional<std::string> defaults =
      engine::Files::Read(engine::Files::Asset("server/settings.json"));
  InitializePacks(NetworkRequestData(defaults.value_or("")).Child("shopData"));
}

void Shop::Start() { PlayerManager::Instance->OnPlayerLogin.Subscribe(this, &Shop::OnPlayerLogin); }

void Shop::OnPlayerLogin(const Networking::IAccountDetailsData& /*response*/, bool explicitLinking) {
  // Linking an account from within the game leaves the packs as they are; other logins replace the
  // defaults that Awake read.
  if (explicitLinking) return;
  const NetworkData shopData = OnlineGameSettings::Document().Child("shopData");
  Log::Info("JsoneSettings  : " + shopData.JSON());
  InitializePacks(shopData);
}

void Shop::InitializePacks(const NetworkData& shopData) {
  const std::vector<NetworkData> powerupPacks = shopData.Children("powerupPacks");
  std::vector<std::string> powerupIds = shopData.Strings("powerupIds");
  // The ids come in a list of their own. Giving it the packs' length makes the index below valid
  // even when the settings name fewer ids than packs.
  powerupIds.resize(powerupPacks.size());
  for (size_t i = 0; i < powerupPacks.size() && i < powerupPacksList.size(); ++i) {
    InitializePacksData(*powerupPacksList[i], powerupPacks[i], powerupIds[i]);
  }
}

// A missing price and a missing count differ: without a price the pack turns into one sold for
// money, while a missing count keeps the number the pack already has.
void Shop::InitializePacksData(PowerupPack& pack, const NetworkData& GSPack, const std::string& itemId) {
  pack.packPrice = GSPack.GetInt("packPrice");
  pack.itemId = itemId;
  for (size_t rarity = 0; rarity < kRarities.size(); ++rarity) {
    int& count = pack.counts->at(rarity);
    count = GSPack.Child("powerups").GetInt(kRarities[rarity]).value_or(count);
  }
}

void Shop::Open(int panelIndex) {
  StackablePopupsManager::Instance->OpenAhead(MyPopup);
  OpenPanel(panelIndex);
}

void Shop::OpenPanel(int panelIndex) {
  Log::Info(fmt::format("PanelIndex : {}", panelIndex));
  AnalyticsTracker::Instance->PopupOpenedEvent("Shop_Opened");
  AnalyticsTracker::Instance->ShopTabs(TabName(panelIndex));
  for (int i = 0; i < panels.Count(); ++i) panels[i]->Select(i == panelIndex);
}

void Shop::OnPopupShow() {
  // The cards are laid out on the first showing only. The player's tiles and the pack totals are
  // refreshed on each one, since the power-ups owned may have changed in between.
  if (!std::exchange(packsInitialized, true)) {
    for (const Ref<PowerupPack>& pack : powerupPacksList) InitializePacksVisuals(*pack);
  }
  UpdatePlayerPowerupsVisuals();
  UpdatePowerupPackAmounts();
}

void Shop::InitializePacksVisuals(PowerupPack& pack) {
  const std::optional<int> coins = *pack.packPrice;
  pack.coinBTN->SetActive(coins.has_value());
  pack.purchaseBTNHolder->SetActive(!coins);
  if (coins)
    pack.priceTXT->SetNumber(*coins);
  else
    IAPManager::Instance->ShowPrice(*pack.purchaseBtnTXT, pack.itemId);

  // Rarities with a count of 0 take no slot. Counts of 3, 0, 2, 0 give shown = {0, 2}, so layout
  // entry 1 is used and slots 0 and 1 read "x3" and "x2".
  std::vector<size_t> shown;
  for (size_t rarity = 0; rarity < kRarities.size(); ++rarity) {
    if (pack.counts->at(rarity) > 0) shown.push_back(rarity);
  }
  // Without this return, size() - 1 would wrap around and index far outside the layouts.
  if (shown.empty()) return;
  const PowerupPlaceHolder& layout = *powerupPackPlaceHolders[shown.size() - 1];
  // Packs that show equally many rarities share one layout, so it has to lie over this pack before
  // its holders can place the icons and counts. These then go back to their own parents, which
  // frees the layout for the next pack.
  SetRectPlace(layout.GetNode(), *pack.placeHolderParent, true);
  for (size_t slot = 0; slot < shown.size(); ++slot) {
    ui::Text& count = *pack.countTXTList[slot];
    ui::Image& icon = *pack.iconList[slot];
    count.SetText(fmt::format("x{}", pack.counts->at(shown[slot])));
    icon.SetPicture(GetPowerupImage(kRarities[shown[slot]]));
    count.SetActive(true);
    icon.SetActive(true);
    SetRectPlace(icon.GetNode(), *layout.ImageHolders[slot], true);
    SetRectPlace(count.GetNode(), *layout.TextHolders[slot], true);
  }
}

void Shop::SetRectPlace(Node& item, Node& place, bool revertParent) {
  // Read before the first SetParent, after which Parent() would be `place`.
  Node& formerParent = *item.Parent();
  item.SetParent(place, false);
  item.SetPlacement({});
  if (revertParent) item.SetParent(formerParent);
}

engine::Picture Shop::GetPowerupImage(std::string_view type) const {
  for (size_t rarity = 0; rarity < kRarities.size(); ++rarity) {
    if (type == kRarities[rarity]) return raritySprites->at(rarity);
  }
  return {};
}

void Shop::UpdatePowerupPackAmounts() {
  for (int position = 0; position < powerupPackCounts.Count(); ++position) {
    // The total comes from a fresh sample draw, which is not what a later purchase will grant.
    const int total = PowerupStorage::GetPowerupsCount(GetPowerupPack(position));
    powerupPackCounts[position]->SetNumber(total);
  }
}

void Shop::UpdatePlayerPowerupsVisuals() {
  // Hiding all tiles comes first, because a hidden tile is what PullUnusedPowerupShopContainer
  // takes for a free one. Skipping it would leave old tiles in use until none were left.
  ResetPowerupContainers();
  const PowerupStorage& storage = *PowerupStorage::Instance;
  for (const std::string& id : storage.GetAvailablePowerups()) {
    const PowerUp* powerup = storage.GetSpecificPowerupFromVault(id);
    // An id that the vault does not know takes no tile. Once the tiles run out, the remaining
    // power-ups are not shown.
    const Ref<PowerupShopContainer> tile = powerup ? PullUnusedPowerupShopContainer() : nullptr;
    if (!tile) continue;
    tile->GetNode().SetParent(*rarityParents[storage.GetPowerupRarity(id)], false);
    tile->amount->SetNumber(storage.GetPowerupAmount(id));
    tile->icon->SetPicture(powerup->Icon);
  }
}

void Shop::ResetPowerupContainers() {
  for (const Ref<PowerupShopContainer>& tile : powerupItemContainers) tile->SetActive(false);
}

engine::Ref<PowerupShopContainer> Shop::PullUnusedPowerupShopContainer() {
  for (const Ref<PowerupShopContainer>& tile : powerupItemContainers) {
    if (tile->GetNode().ActiveSelf()) continue;
    tile->SetActive(true);
    return tile;
  }
  return nullptr;
}

PowerupCounts Shop::GetPowerupPack(int packIndex) const {
  if (packIndex < 0 || packIndex >= powerupPacksList.Count()) return {};
  const std::vector<int>& counts = powerupPacksList[packIndex]->counts;
  // The four counts are passed in the order of kRarities, from common to ultimate.
  return PowerupStorage::Instance->GetRandomPowerups(counts.at(0), counts.at(1), counts.at(2), counts.at(3));
}

// The position must be that of an existing pack, as it is not checked here. This only starts the
// purchase; nothing is granted until BoughtPowerup gets the validated answer.
void Shop::PurchasePowerUps(int powerupsPack) {
  const std::string& itemId = powerupPacksList[powerupsPack]->itemId;
  Log::Info(fmt::format("purchaseBoughtID : {0} powerupPacksList[powerupsPack].itemId : {0}", itemId));
  purchaseBoughtID = powerupsPack;
  IAPManager::Instance->BuyProductID(itemId);
}

void Shop::BoughtPowerup(const IPurchasedResponse& response) {
  Log::Info("Purchase amount:BoughtPowerup ");
  Log::Info("---- amount: " + response.ID);
  Log::Info(fmt::format("Purchase amount: {}", PowerupStorage::GetPowerupsCount(response.Items)));
  // The purchase may stem from an earlier run, so IAPManager decides when the popup opens. A
  // purchase for coins is answered while the player is in the shop, and opens it ahead of others.
  if (GrantPack(response)) IAPManager::Instance->ShowOutcome(*puPurchaseSuccessfulPUP);
}

// Only for packs with a coin price: value() throws on one sold for money, whose coin button
// InitializePacksVisuals hides. The pack at position 2 is bought as "powerup_pack_2".
void Shop::BuyPowerups(int powerupsPack) {
  const PowerupPack& pack = *powerupPacksList[powerupsPack];
  const auto onAnswer = [this](const IPurchasedResponse& response) {
    for (const auto& [id, amount] : response.Items) {
      Log::Info(fmt::format("Powerup response count : {} Value : {}", id, amount));
    }
    if (GrantPack(response)) StackablePopupsManager::Instance->OpenAhead(puPurchaseSuccessfulPUP);
  };
  CurrencyManager::Instance->VirtualPurchaseCoins(
      pack.packPrice->value(), fmt::format("powerup_pack_{}", powerupsPack), {pack.itemId, "Main"},
      {this, onAnswer}, {.reason = kReason, .place = Place::shop});
}

bool Shop::GrantPack(const IPurchasedResponse& response) {
  const int total = PowerupStorage::GetPowerupsCount(response.Items);
  // An answer without power-ups credits nothing, and the false result keeps both callers from
  // opening the success popup.
  if (total <= 0) return false;
  PowerupStorage::Instance->AddPowerupsWithAnimation(
      response.Items, {puSuccessfulPUPIcon, kPurchaseFlightDelay},
      {.reason = kReason, .place = Place::shop, .itemId = response.ID});
  // Redrawn after the grant, so that the tiles count the new power-ups.
  UpdatePlayerPowerupsVisuals();
  puSuccessfulPUPAmountTXT->SetNumber(total);
  return true;
}
