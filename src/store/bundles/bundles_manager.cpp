/*
 * Offers three fixed bundles in the lobby and credits them once bought. At login the "shopBundles"
 * settings are checked as a whole, and then either fill all three cards or hide the lobby button.
 * BuyBundle notes the bundle's id and starts the store's purchase; BundleBought receives the
 * answer, credits its contents and closes the popup.
 */
#include "store/bundles/bundles_manager.h"

#include <algorithm>

#include "backend/online_game_settings.h"
#include "bingo/powerups/powerup_storage.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/log.h"
#include "player/player_manager.h"
#include "store/bundles/bundle.h"
#include "store/purchases/bought_currency.h"
#include "store/purchases/iap_manager.h"

namespace {

using Networking::NetworkData;

const engine::Registration<BundlesManager> kRegistration("BundlesManager",
                                                         {{"BuyBundle", &BundlesManager::BuyBundle}});

// The order must match Cards(), because the login fills card i from key i.
constexpr std::array kBundleKeys = {"beginnerBundle", "superBundle", "ultimateBundle"};

// Tests that the numbers are present, not their size: 0 passes, and so does an empty list of
// power-ups. Fill relies on this, since its value() calls throw on a missing number.
bool IsComplete(const NetworkData& bundle) {
  const auto hasAmount = [](const NetworkData& powerup) { return powerup.GetInt("Amount").has_value(); };
  return bundle.GetInt("bundleCoins") && bundle.GetInt("bundleFlowers") &&
         bundle.GetInt("bundlePercentageOff") &&
         std::ranges::all_of(bundle.Children("bundlePowerups"), hasAmount);
}

bool AreEnabled(const NetworkData& shopBundles) {
  const std::optional<bool> enabled = shopBundles.GetBoolean("bundlesEnabled");
  // An explicit false turns the bundles off without an error. A missing flag is not equal to
  // false, so it goes on to the log below.
  if (enabled == false) return false;
  const auto isComplete = [&](const char* key) { return IsComplete(shopBundles.Child(key)); };
  if (enabled && std::ranges::all_of(kBundleKeys, isComplete)) return true;
  engine::Log::Error("The bundles are off: \"shopBundles\" is missing or lacks a required key.");
  return false;
}

void Fill(Bundle& card, const NetworkData& bundle) {
  PowerupCounts powerups;
  for (const NetworkData& powerup : bundle.Children("bundlePowerups")) {
    powerups.emplace_back(powerup.GetString("ID").value_or(""), powerup.GetInt("Amount").value());
  }
  card.Initialize(bundle.GetInt("bundleCoins").value(), bundle.GetInt("bundleFlowers").value(), powerups,
                  bundle.GetInt("bundlePercentageOff").value(),
                  bundle.GetString("bundleProductID").value_or(""), bundle.GetString("bundleID").value_or(""),
                  bundle.GetString("bundleName").value_or(""));
}

}  // namespace

BundlesManager::BundlesManager() = default;

std::optional<std::string> BundlesManager::GetPowerupByIndex(int index) {
  constexpr std::array kNames = {"SingleDaub", "CoinBonus",    "GiftBox",      "DoubleDaub",
                                 "DoubleXP",   "DoublePayout", "InstantBingo", "TripleDaub"};
  // The eight names take indices 0 to 7; -1 and 8 give nullopt.
  if (index < 0 || index >= std::ssize(kNames)) return std::nullopt;
  return kNames[index];
}

void BundlesManager::Awake() {
  Instance = this;
  IAPManager::Instance->OnInitialize.Subscribe(this, &BundlesManager::OnIAPInitialized);
}

void BundlesManager::Start() {
  PlayerManager::Instance->OnPlayerLogin.Subscribe(this, &BundlesManager::OnPlayerLogin);
}

void BundlesManager::OnPlayerLogin(const Networking::IAccountDetailsData& /*response*/,
                                   bool explicitLinking) {
  if (explicitLinking) return;
  const NetworkData shopBundles = OnlineGameSettings::Document().Child("shopBundles");
  // One incomplete bundle is enough to hide the button for all three, and no card is filled.
  if (!AreEnabled(shopBundles)) return bundlesBTN->SetActive(false);
  for (size_t i = 0; i < kBundleKeys.size(); ++i) Fill(*Cards()[i], shopBundles.Child(kBundleKeys[i]));
}

void BundlesManager::OnIAPInitialized() {
  // Draws the prices again for cards that were filled before the store was ready. A card that is
  // still empty has no product id to ask for.
  for (const Ref<Bundle>& card : Cards()) {
    if (!card->ProductID.empty()) card->ShowPrice();
  }
}

void BundlesManager::BuyBundle(int bundleIndex) {
  const auto cards = Cards();
  // An index outside 0 to 2 reaches the store as an empty product id, and no card is touched.
  if (bundleIndex < 0 || bundleIndex >= std::ssize(cards)) return IAPManager::Instance->BuyProductID({});
  // The id is noted before the purchase starts, so that it is in place whenever the store answers.
  IAPManager::Instance->SaveOpenedBundleID(cards[bundleIndex]->ID);
  IAPManager::Instance->BuyProductID(cards[bundleIndex]->ProductID);
}

void BundlesManager::BundleBought(const Networking::IPurchasedResponse& response) {
  constexpr Reason kReason = Reason::BuyingBundle;
  GrantBought({.coins = response.Coins, .reason = kReason, .itemId = response.ID}, response);
  // Analytics gets no item id for flowers that the game adds by itself.
  GrantBought(
      {.flowers = response.Flowers, .reason = kReason, .itemId = response.Items.empty() ? "" : response.ID},
      response);
  if (PowerupStorage::GetPowerupsCount(response.Items) > 0) {
    PowerupStorage::Instance->AddPowerupsWithAnimationBought(
        response.Items, {nullptr, kPurchaseFlightDelay},
        {.reason = kReason, .place = Place::purchase, .itemId = response.ID});
  }
  ui::MenuManager::Instance->ClosePopup(*bundlesPUP);
}
