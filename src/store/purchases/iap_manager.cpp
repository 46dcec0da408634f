/*
 * Registers the products with the store, shows their prices and carries each purchase from the
 * store through validation to its grant. ProcessPurchase drops repeated transactions,
 * SuccessfulPurchase picks a Route from the product ID, and OnValidated runs that route's grant or
 * failure before it settles the transaction. A transaction stays pending with the store until it
 * is confirmed, so one that could not be finished can be delivered again. Delivery of pending
 * purchases needs both an initialized store and a logged-in player. The playerIsWaiting flag and
 * the loading overlay span a purchase from BuyProductID to its end.
 */
#include "store/purchases/iap_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "backend/network_manager.h"
#include "backend/online_game_settings.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu.h"
#include "engine/system/log.h"
#include "engine/system/services.h"
#include "platform/attribution/attribution.h"
#include "player/player_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/dialogs/dialogue_popups.h"
#include "shell/dialogs/global_popup.h"
#include "shell/dialogs/stackable_popups_manager.h"
#include "shell/foundations/debugger.h"
#include "store/booster/shop_booster_manager.h"
#include "store/bundles/bundles_manager.h"
#include "store/offers/dynamic_offers.h"
#include "store/purchases/conf.h"
#include "store/purchases/currency_packs.h"
#include "store/purchases/store_products.h"
#include "store/shop/shop.h"

using engine::Log;
using Networking::IPurchasedResponse;
using platform::StorePurchase;

// How one kind of product is named, reported and granted. It is chosen before validation and
// copied into the answer's callback, so it must hold all that the grant will need by then.
struct IAPManager::Route {
  std::string productName;
  GA_BusinessEventItemType itemType{};
  std::string cartType = ToString(GA_CartType::shop);
  engine::Callback<const IPurchasedResponse&> grant;
  /// Follows a failed validation.
  engine::Callback<> fail;
  /// The grant hides the loading overlay by itself, once it is done.
  bool grantHidesOverlay = false;
};

namespace {

const engine::Registration<IAPManager> kRegistration("IAPManager",
                                                     {{"BuyConsumable", &IAPManager::BuyConsumable},
                                                      {"BuyNonConsumable", &IAPManager::BuyNonConsumable}});

constexpr const char* kNoPrice = "Loading...";

platform::Store& TheStore() { return engine::Services::Get<platform::Store>(); }

void LogRecognised(const std::string& productId) {
  Log::Info(fmt::format("ProcessPurchase: PASS. Product: '{}'", productId));
}

// Preview builds and admins report nothing, and neither does a product without a token.
void ReportRevenue(const StorePurchase& args) {
  if (Networking::NetworkManager::Instance->GetSettings().PreviewBuild() ||
      PlayerManager::Instance->IsAdmin())
    return;
  const std::optional<std::string> token = Conf::RevenueEventToken(args.productId);
  if (!token) return;
  engine::Services::Get<platform::Attribution>().TrackRevenue({.eventToken = *token,
                                                               .revenue = args.Price(),
                                                               .currency = args.isoCurrencyCode,
                                                               .transactionId = args.transactionId});
}

}  // namespace

IAPManager::IAPManager() = default;

// Products from cards bring their own type, while offers and bundles are registered by ID alone.
// BundlesManager and PlayerManager must have set their Instance before this runs.
void IAPManager::Start() {
  std::vector<platform::ProductDefinition> products;
  for (const Ref<ProductCard>& card : Cards()) products.push_back({*card->ProductID, *card->ProductType});
  for (const std::string_view id : DynamicOffers::offerProductIDs) products.push_back({std::string(id)});
  for (const std::string& id : *BundlesManager::Instance->BundleProductIDs) products.push_back({id});
  TheStore().Initialize(products, {.onInitializeFailed = {this, &IAPManager::OnInitializeFailed},
                                   .processPurchase = {this, &IAPManager::ProcessPurchase},
                                   .onPurchaseFailed = {this, &IAPManager::OnPurchaseFailed},
                                   .onInitialized = {this, &IAPManager::OnInitialized}});
  PlayerManager::Instance->OnPlayerLogin.Subscribe(this, &IAPManager::OnPlayerLogin);
}

std::vector<engine::Ref<ProductCard>> IAPManager::Cards() const {
  std::vector<Ref<ProductCard>> cards(packs->products.begin(), packs->products.end());
  // Booster cards are found by searching the page, so one placed there is registered and priced
  // without being added to a list.
  const std::vector<Ref<BoosterIAPProduct>> boosterProducts =
      boosterPage->GetAllInChildren<BoosterIAPProduct>();
  cards.insert(cards.end(), boosterProducts.begin(), boosterProducts.end());
  cards.insert(cards.end(), powerupsProducts.begin(), powerupsProducts.end());
  return cards;
}

void IAPManager::OnInitialized() {
  TheStore().RestoreTransactions({this, [this](bool restored) {
                                    if (restored) return;
                                    Log::Info("Resotration Failed: False");
                                    unrestored = true;
                                    TellOfUnrestoredPurchase();
                                  }});
  // Must come before the prices are shown, because GetPackPrice answers with the placeholder until
  // it is set.
  initialized = true;
  for (const Ref<ProductCard>& card : Cards()) ShowPrice(*card->PriceTXT, card->ProductID);
  OnInitialize.Raise();
  // The store and the login can finish in either order. Whichever comes second starts the
  // delivery, here or in OnPlayerLogin.
  if (loggedIn) TheStore().DeliverPendingPurchases();
}

void IAPManager::OnInitializeFailed(const std::string& error) {
  Log::Info("OnInitializeFailed InitializationFailureReason:" + error);
}

void IAPManager::OnPlayerLogin(const Networking::IAccountDetailsData& /*response*/, bool explicitLinking) {
  // A login that comes from explicit linking neither applies the settings nor starts a delivery.
  if (explicitLinking) return;
  // The amounts must be in place before the delivery below, since Grant credits the pack's Value
  // when the response lists no items.
  packs->ApplySettings(OnlineGameSettings::Document().Child("shopData"));
  loggedIn = true;
  if (initialized) TheStore().DeliverPendingPurchases();
  TellOfUnrestoredPurchase();
}

// Called by both the failed restore and the login, as either may come last. Clearing the flag
// keeps a later login from showing the popup again.
void IAPManager::TellOfUnrestoredPurchase() {
  if (!unrestored || !loggedIn) return;
  unrestored = false;
  StackablePopupsManager::Instance->AddPopup(purchaseNotRestoredPUP);
}

std::string IAPManager::GetPackPrice(const std::string& productID) const {
  if (!initialized) {
    Log::Info("PURCHASING ISN'T INITIALIZED!!! CAN'T GET PRICE!!!");
    return kNoPrice;
  }
  const std::optional<platform::StoreProduct> product = TheStore().FindProduct(productID);
  if (product && product->availableToPurchase) return product->PriceText();
  engine::Log::Error(fmt::format("The store has no price for '{}'.", productID));
  return kNoPrice;
}

void IAPManager::ShowPrice(ui::Text& text, const std::string& productID) const {
  const std::string price = GetPackPrice(productID);
  if (price == kNoPrice) {
    text.SetLabel(price);
  } else {
    text.SetText(price);
  }
}

// FindRoute copies the cart type into the route of a power-up pack or an offer, so a call made
// during validation does not change what that purchase is reported under.
void IAPManager::SaveOpenedOfferID(const std::string& offerID, const std::string& offerCartType) {
  openedOfferID = offerID;
  cartType = offerCartType;
}

// The index counts through the coin packs first: 0 is the first coin pack and 5 the first flower
// pack.
void IAPManager::BuyConsumable(int productIndex) { BuyProductID(packs->products[productIndex]->ProductID); }

void IAPManager::BuyProductID(const std::string& productId) {
  const std::optional<platform::StoreProduct> product = TheStore().FindProduct(productId);
  const bool canBuy = initialized && product && product->availableToPurchase;
  // Raises the overlay when the purchase can start and lowers it otherwise. Once it is up, every
  // way out must take it down, through EndPurchase or the grant itself.
  GlobalPopup::Instance->Enabled(canBuy);
  if (!initialized) return Log::Info("BuyProductID FAIL. Not initialized.");
  if (!canBuy) {
    return Log::Info(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
  }
  // Checked before InitiatePurchase, so the player is not charged for something this backend
  // cannot grant.
  if (!BackendGrants(productId)) {
    GlobalPopup::Instance->Enabled(false);
    Log::Info(fmt::format("BuyProductID: FAIL. The backend cannot grant '{}'.", productId));
    return DialoguePopups::Instance->OpenOKPopup(
        "Not sold here",
        Phrase("Only coins and flowers can be bought on this server. Nothing has been charged."));
  }
  Log::Info(fmt::format("Purchasing product asychronously: '{}'", productId));
  // Set before the store is called, so that an outcome arriving during the call already finds the
  // player waiting.
  playerIsWaiting = true;
  TheStore().InitiatePurchase(productId);
}

// Works for currency packs alone; any other ID returns without effect. It involves neither the
// store nor takenTransactions.
void IAPManager::FakeBuy(const std::string& productId) {
  const Ref<IAPProduct> pack = packs->Find(productId);
  if (!pack) return;
  LogRecognised(productId);
  packs->GrantUnpaid(*pack);
}

void IAPManager::OnPurchaseFailed(const std::string& productId, const std::string& failureReason) {
  Log::Info(fmt::format("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", productId,
                        failureReason));
  ShowFailure();
  EndPurchase();
}

// Reads playerIsWaiting, so it must run before EndPurchase clears it. The result of a purchase the
// player just started opens ahead of other popups, while one delivered after login joins the
// queue.
void IAPManager::ShowOutcome(ui::Popup& popup) const {
  if (playerIsWaiting) {
    StackablePopupsManager::Instance->OpenAhead(popup);
  } else {
    StackablePopupsManager::Instance->AddPopup(popup);
  }
}

void IAPManager::EndPurchase() {
  playerIsWaiting = false;
  GlobalPopup::Instance->Enabled(false);
}

void IAPManager::ProcessPurchase(const StorePurchase& args) {
  // The insert fails for an ID already taken, so a transaction delivered twice is handled once.
  // OnValidated removes the ID again after an error that is not a refusal, which lets a later
  // delivery retry.
  if (takenTransactions.insert(args.transactionId).second) SuccessfulPurchase(args);
}

void IAPManager::SuccessfulPurchase(const StorePurchase& args) {
  if (!BackendGrants(args.productId)) {
    // Bought under a backend that grants it; it stays pending until one does again.
    Log::Info(fmt::format("ProcessPurchase: FAIL. This backend cannot grant '{}'.", args.productId));
    return EndPurchase();
  }
  // Raised before the route is known or the backend has answered, so listeners cannot take it to
  // mean that anything was credited.
  OnPurchaseSuccess.Raise();
  ReportRevenue(args);
  Log::Info(fmt::format("definition id : {} id : {}", args.productId, Shop::Instance->purchaseBoughtID));
  const std::optional<Route> route = FindRoute(args);
  if (!route) {
    // It stays pending: a later version may know the product.
    Log::Info(fmt::format("ProcessPurchase: FAIL. Unrecognized product: '{}'", args.productId));
    ShowFailure();
    return EndPurchase();
  }
  // The callback holds copies of the purchase and its route, because the answer may come after
  // this method has returned.
  Networking::NetworkManager::Instance->RealPurchase(
      args.productId, route->productName, args,
      {this, [=, this](const IPurchasedResponse& response) { OnValidated(args, *route, response); }});
}

// A listed card is enough by itself. An ID that merely contains "powerups" counts only while the
// shop has a pack chosen in purchaseBoughtID.
bool IAPManager::IsPowerupPack(const std::string& productId) const {
  const auto isIt = [&](const Ref<ProductCard>& card) { return *card->ProductID == productId; };
  return std::ranges::any_of(powerupsProducts, isIt) || (productId.find("powerups") != std::string::npos &&
                                                         Shop::Instance->purchaseBoughtID != Shop::kNoPack);
}

// On GSNetwork just the coin and flower packs pass; on other network types every product does.
bool IAPManager::BackendGrants(const std::string& productId) const {
  return Networking::NetworkManager::Instance->NetworkType() != Networking::ClientType::GSNetwork ||
         packs->Find(productId);
}

// The first match wins, so the order of the tests matters. "offer" may stand anywhere in the ID
// while the later tests look at its start, so an ID such as "bundle_offer" is routed as an offer.
std::optional<IAPManager::Route> IAPManager::FindRoute(const StorePurchase& args) {
  using ItemType = GA_BusinessEventItemType;
  const std::string& id = args.productId;
  // Must precede the offer test: an ID holding both "powerups" and "offer" belongs here while a
  // pack is chosen, and is an offer otherwise. A failed validation clears the choice, so it cannot
  // claim a later purchase.
  if (IsPowerupPack(id)) {
    return Route{.productName = "Powerups",
                 .itemType = ItemType::powerups,
                 .cartType = cartType,
                 .grant = {this,
                           [this](const IPurchasedResponse& response) {
                             Log::Info(fmt::format("Powerups Powerups: {} productproduct : {}", cartType,
                                                   response.ID));
                             Shop::Instance->BoughtPowerup(response);
                           }},
                 .fail = {this, [] { Shop::Instance->purchaseBoughtID = Shop::kNoPack; }}};
  }
  // OfferBought finishes its work after it has returned, so the route leaves hiding the overlay to
  // it.
  if (id.find("offer") != std::string::npos) {
    return Route{.productName = "Offers",
                 .itemType = ItemType::offer,
                 .cartType = cartType,
                 .grant = {DynamicOffers::Instance.Get(), &DynamicOffers::OfferBought},
                 .grantHidesOverlay = true};
  }
  if (id.starts_with("bundle")) {
    return Route{.productName = "Bundle",
                 .itemType = ItemType::bundle,
                 .grant = {BundlesManager::Instance.Get(), &BundlesManager::BundleBought}};
  }
  if (id.starts_with("auto_hint")) {
    return Route{.productName = "Auto Hint",
                 .itemType = ItemType::shopBooster,
                 .grant = {ShopBoosterManager::Instance.Get(), &ShopBoosterManager::BoosterBought}};
  }
  const Ref<IAPProduct> pack = packs->Find(id);
  // No route makes SuccessfulPurchase stop before validation and leave the transaction
  // unconfirmed.
  if (!pack) return std::nullopt;
  LogRecognised(id);
  return Route{
      .productName =
          fmt::format("{} {}", *pack->Value, pack->CurrencyID == IAPProduct::kCoins ? "Coins" : "Flowers"),
      .itemType = ItemType::shopBooster,
      .grant = {this, [this, pack, title = args.localizedTitle](
                          const IPurchasedResponse& response) { packs->Grant(*pack, response, title); }},
      .fail = {this, &IAPManager::ShowFailure}};
}

void IAPManager::OnValidated(const StorePurchase& args, const Route& route,
                             const IPurchasedResponse& response) {
  // Without errors, Saved has three cases. True means an earlier grant is already stored, so the
  // purchase is confirmed and nothing is credited again. Absent means grant and confirm at once.
  // False means grant now, but confirm only after the backend reports the save. The two defaults
  // below differ for this reason: absent counts as not saved for the grant and as saved for the
  // confirmation.
  bool granted = false;
  if (response.HasErrors) {
    Quorin::Debugger::Error("Failed to save real purchase event. " + response.ErrorMessage());
    route.fail();
  } else if (!response.Saved.value_or(false)) {
    granted = true;
    route.grant(response);
    // Recorded only along with a grant, so a redelivered purchase that was already saved is not
    // counted twice.
    AnalyticsTracker::Instance->RecordBuissnessEvent(args, ToString(route.itemType), route.cartType);
    AnalyticsTracker::Instance->RealPurchase(args, route.cartType);
  }
  // An error short of a refusal may pass, so the transaction stays pending and its ID is freed for
  // another try. A refusal is final: unless Saved is false, it is confirmed without a grant, which
  // stops the store from delivering it again.
  if (response.HasErrors && !response.Errors->Refused) {
    takenTransactions.erase(args.transactionId);
  } else if (response.Saved.value_or(true)) {
    TheStore().ConfirmPendingPurchase(args.transactionId);
  } else {
    ConfirmOnceSaved(args.transactionId);
  }
  // The grant still needs the overlay here, so only the flag is cleared; EndPurchase would hide
  // both too early.
  if (granted && route.grantHidesOverlay) {
    playerIsWaiting = false;
  } else {
    EndPurchase();
  }
}

void IAPManager::ConfirmOnceSaved(const std::string& transactionId) {
  const auto onAnswer = [transactionId](const Networking::INetworkResponse& response) {
    // An answer without "Saved" counts as not saved, which leaves the transaction pending rather
    // than closing it on a grant that may be lost.
    if (response.ScriptData->GetBoolean("Saved").value_or(false))
      TheStore().ConfirmPendingPurchase(transactionId);
  };
  // Calls apply in order, so this one finds the saves done or lost.
  Networking::NetworkManager::Instance->ExecuteScript(
      "IsPurchaseSaved", Networking::NetworkRequestData().AddString("Order", transactionId),
      {this, onAnswer});
}
